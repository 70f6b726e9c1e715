/*
 * Gathers remote values for the keys that have defaults, so SetDefaults must come before Fetch.
 * The script's values win, then files in the folder, then downloads. They collect in `fetched` and
 * reach Value only after Activate. `unfinished` counts what a fetch still waits for, and FinishOne
 * reports the outcome when it falls to zero.
 */
#include "platform/standins/local_remote_config.h"

#include <fstream>

#include "engine/ports/device.h"
#include "engine/ports/http.h"
#include "engine/scene/log.h"
#include "engine/scene/runtime.h"

namespace frostrow {
namespace {

std::optional<std::string> ReadValue(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    // The text is capped at the default size limit of an HTTP request, so a longer file shows as
    // text shorter than `size` and is refused.
    std::string text(std::min<std::uintmax_t>(size, HttpRequest().maxBytes), '\0');
    if (text.size() < size || !std::ifstream(file, std::ios::binary).read(text.data(), std::ssize(text))) {
        Log::Error("{} is too long or cannot be read", file.string());
        return std::nullopt;
    }
    return text;
}

}  // namespace

LocalRemoteConfig::LocalRemoteConfig(std::filesystem::path folder, std::string address,
                                     const StandInScript& script)
    : folder(std::move(folder)), address(std::move(address)), script(script) {}

void LocalRemoteConfig::CheckDependencies(std::function<void(Dependencies)> done) {
    answers.Later([done] { done({}); });
}

void LocalRemoteConfig::Fetch(std::function<void(Task)> done) {
    onFetched = std::move(done);
    lastFetch = {};
    downloadFailed = false;
    fetched = script.remote;
    for (const auto& [key, unused] : defaults) {
        if (fetched.contains(key)) continue;
        if (auto text = folder.empty() ? std::nullopt : ReadValue(folder / (key + ".json"))) {
            fetched[key] = std::move(*text);
        } else if (!address.empty()) {
            Download(key);
        }
    }
    // Fetch counts itself as one, so `done` is called even when no download began. With two
    // downloads the count is 3, and the third FinishOne calls `done`.
    ++unfinished;
    answers.Later([this] { FinishOne(); });
}

std::string LocalRemoteConfig::Value(const std::string& key) const {
    if (active.contains(key)) return active.at(key);
    return defaults.contains(key) ? defaults.at(key) : "";
}

void LocalRemoteConfig::Download(const std::string& key) {
    if (!address.starts_with("https://") && !address.starts_with("http://127.0.0.1:")) {
        Log::Error("The remote address must begin with https://, unless it is on this machine");
        downloadFailed = true;
        return;
    }
    // Raised only after the address is accepted, because the return above calls no FinishOne to
    // lower it again.
    ++unfinished;
    const std::string url = address + (address.ends_with('/') ? "" : "/") + key + ".json";
    Use<Http>().Get({url}, [this, key](HttpResponse response) {
        if (response.Ok()) {
            fetched[key] = std::move(response.body);
        } else {
            Log::Warning("The remote value {} could not be fetched: {}", key, response.error);
            downloadFailed = true;
        }
        FinishOne();
    });
}

// A publisher need not serve every key, so the fetch fails only when it brought nothing at all.
void LocalRemoteConfig::FinishOne() {
    if (--unfinished > 0) return;
    const bool failed = downloadFailed && fetched.empty();
    lastFetch = {.status = failed ? FetchInfo::Status::Failure : FetchInfo::Status::Success,
                 .reason = failed ? FetchInfo::Reason::Error : FetchInfo::Reason::None,
                 .fetchTime = Use<Device>().Now()};
    // The member is emptied before the call, so `done` may start another Fetch without its
    // callback being lost.
    std::exchange(onFetched, {})(failed ? Task::Faulted : Task::Completed);
}

}  // namespace frostrow
