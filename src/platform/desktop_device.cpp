#include "platform/desktop_device.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <fstream>
#include <random>

#include <SDL_locale.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/complaint.h"
#include "platform/folders.h"
#include "platform/handle.h"

namespace frostrow {

namespace {

// Whether the id's file may be opened: reading a named pipe would wait for a writer before the game has a
// window. What is not a file is moved aside if it can be, and left alone if not.
bool MayOpen(const std::filesystem::path& file) {
    if (!IsNotAFile(file)) return true;
    const std::filesystem::path aside = MoveAside(file);
    ComplainOnStandardError(
        fmt::format("{} is not a regular file; {}", file.string(),
                    aside.empty() ? "the id lasts one run" : "it is kept as " + aside.filename().string()));
    return !aside.empty();
}

// A random number, which says nothing about the machine. Where it cannot be kept it lasts one run.
std::string ReadOrMakeId(const std::filesystem::path& file) {
    constexpr std::size_t kDigits = 32;
    const bool opening = MayOpen(file);
    std::string id;
    if (opening) std::ifstream(file) >> id;
    if (id.size() == kDigits && id.find_first_not_of("0123456789abcdef") == id.npos) return id;

    std::random_device random;
    for (id.clear(); id.size() < kDigits;) id += fmt::format("{:08x}", random());
    if (opening) std::ofstream(file) << id << '\n';
    return id;
}

}  // namespace

bool IsOpenableLink(std::string_view url) {
    std::string scheme(url.substr(0, url.find("://")));
    for (char& letter : scheme) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return scheme.size() < url.size() && (scheme == "http" || scheme == "https" || scheme == "market") &&
           std::ranges::none_of(url, [](unsigned char byte) { return byte <= ' '; });
}

DesktopDevice::DesktopDevice(const std::filesystem::path& dataFolder)
    : uniqueId(ReadOrMakeId(dataFolder / "device-id")) {
    const Handle<SDL_Locale, SDL_free> locales(SDL_GetPreferredLocales());
    if (locales && locales->language) language = locales->language;
    if (locales && locales->country) region = locales->country;
}

DateTime DesktopDevice::LocalTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return DateTime(std::chrono::seconds(now + local.tm_gmtoff));
}

// Loopback counts: the stand-ins for outside services need no more than this machine.
Reachability DesktopDevice::NetworkReachability() const {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return Reachability::None;
    const Handle<ifaddrs, freeifaddrs> interfaces(first);
    for (const ifaddrs* interface = first; interface; interface = interface->ifa_next) {
        if (interface->ifa_flags & IFF_UP) return Reachability::LocalNetwork;
    }
    return Reachability::None;
}

bool DesktopDevice::OpenUrl(const std::string& url) {
    if (!IsOpenableLink(url)) return false;
    std::string program = "xdg-open";
    // posix_spawn takes its arguments as writable characters, which `url` is not.
    std::string link = url;  // NOLINT(performance-unnecessary-copy-initialization)
    const std::array<char*, 3> arguments{program.data(), link.data(), nullptr};

    // A browser that inherited the game's sockets would hold their ports after the game has ended.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t opener = 0;
    const bool started =
        posix_spawnp(&opener, program.c_str(), &actions, nullptr, arguments.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (started) openers.push_back(opener);
    return started;
}

void DesktopDevice::Poll() {
    std::erase_if(openers, [](pid_t opener) { return waitpid(opener, nullptr, WNOHANG) != 0; });
}

}  // namespace frostrow
