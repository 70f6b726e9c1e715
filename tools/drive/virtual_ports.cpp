/*
 * Answers the game's calls for a device, the web and sound without hardware or a server, and notes
 * links, vibrations and clips for later reading.
 */
#include "drive/virtual_ports.h"

#include <utility>

#include "engine/ports/assets.h"
#include "engine/scene/log.h"
#include "engine/scene/runtime.h"
#include "platform/desktop_device.h"

namespace frostrow {

DateTime VirtualDevice::Now() const { return std::chrono::floor<std::chrono::seconds>(time); }

bool VirtualDevice::OpenUrl(const std::string& url) {
    if (!IsOpenableLink(url)) return false;
    openedUrls.push_back(url);
    return true;
}

void OfflineHttp::Get(HttpRequest /*request*/, std::function<void(HttpResponse)> done) {
    waiting.push_back(std::move(done));
}

void OfflineHttp::Poll() {
    // The list is emptied before the callbacks run, so a request that one of them makes waits for
    // the next poll.
    for (const auto& done : std::exchange(waiting, {})) done({.error = "this device reaches no server"});
}

void NotingSpeaker::Note(const std::string& clip) {
    if (!Use<Assets>().Find("sounds/" + clip + ".toml")) Log::Error("There is no sound \"{}\"", clip);
    played.push_back(clip);
}

}  // namespace frostrow
