#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ports/device.h"
#include "engine/ports/http.h"
#include "engine/ports/speaker.h"

namespace frostrow {

// A device that is whatever its fields say, and notes what it is asked to do.
class VirtualDevice final : public Device {
public:
    explicit VirtualDevice(int number) : number(number) {}

    DateTime Now() const override;
    std::string Language() const override { return language; }
    std::string Region() const override { return region; }
    Reachability NetworkReachability() const override { return reachability; }
    std::string UniqueId() const override { return "device-" + std::to_string(number); }
    bool IsAppInstalled(const std::string& /*packageId*/) const override { return false; }

    bool OpenUrl(const std::string& url) override;
    void Vibrate() override { ++vibrations; }
    void SetTargetFrameRate(int /*framesPerSecond*/) override {}
    void Quit() override { quitting = true; }

    // The local date and time, as precise as a frame.
    std::chrono::local_time<std::chrono::milliseconds> time;
    std::string language = "en";
    std::string region = "US";
    Reachability reachability = Reachability::LocalNetwork;
    std::vector<std::string> openedUrls;
    int vibrations = 0;
    bool quitting = false;

private:
    int number;
};

// Fails every request in the next frame.
class OfflineHttp final : public Http {
public:
    void Get(HttpRequest request, std::function<void(HttpResponse)> done) override;
    void Poll() override;

private:
    std::vector<std::function<void(HttpResponse)>> waiting;
};

// Notes the name of every effect and track that starts, and logs an error for one that has no recipe.
class NotingSpeaker final : public Speaker {
public:
    explicit NotingSpeaker(std::vector<std::string>& played) : played(played) {}

    void PlayOnce(const std::string& clip, float /*volume*/) override { Note(clip); }
    void PlayMusic(const std::string& clip) override { Note(clip); }

private:
    void Note(const std::string& clip);

    std::vector<std::string>& played;
};

}  // namespace frostrow
