#pragma once

#include <filesystem>
#include <vector>

#include <sys/types.h>

#include "engine/ports/device.h"

namespace frostrow {

// A Linux desktop. It has no store of apps and nothing that vibrates.
class DesktopDevice final : public Device {
public:
    explicit DesktopDevice(const std::filesystem::path& dataFolder);

    DateTime Now() const override { return LocalTime(); }
    std::string Language() const override { return language; }
    std::string Region() const override { return region; }
    Reachability NetworkReachability() const override;
    std::string UniqueId() const override { return uniqueId; }
    bool IsAppInstalled(const std::string& /*packageId*/) const override { return false; }

    bool OpenUrl(const std::string& url) override;
    void Vibrate() override {}
    void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate = framesPerSecond; }
    void Quit() override { quitting = true; }
    void Poll() override;

    static DateTime LocalTime();
    int TargetFrameRate() const { return targetFrameRate; }
    bool IsQuitting() const { return quitting; }

private:
    std::string language;
    std::string region;
    std::string uniqueId;
    // The programs started to open links, until they end.
    std::vector<pid_t> openers;
    int targetFrameRate = 60;
    bool quitting = false;
};

// Whether a link is of a kind that the game may open: http, https or market.
bool IsOpenableLink(std::string_view url);

}  // namespace frostrow
