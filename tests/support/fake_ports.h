#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/ports/device.h"
#include "engine/ports/speaker.h"
#include "engine/scene/runtime.h"

namespace frostrow {

// Gives the current runtime a new Fake as its Interface.
template <class Interface, class Fake>
Fake& ProvideFake() {
    const auto fake = std::make_shared<Fake>();
    Runtime::Current().Provide<Interface>(fake);
    return *fake;
}

// Answers with what a test puts in its fields, and notes what it is asked to do.
struct FakeDevice final : Device {
    DateTime now = *ParseDate("2026-03-14T12:00:00");
    std::string language = "en";
    std::string region = "US";
    Reachability reachability = Reachability::LocalNetwork;
    std::set<std::string> installedApps;
    std::vector<std::string> openedUrls;
    int vibrations = 0;
    int frameRate = 0;

    DateTime Now() const override { return now; }
    std::string Language() const override { return language; }
    std::string Region() const override { return region; }
    Reachability NetworkReachability() const override { return reachability; }
    std::string UniqueId() const override { return "test-device"; }
    bool IsAppInstalled(const std::string& packageId) const override {
        return installedApps.contains(packageId);
    }
    bool OpenUrl(const std::string& url) override {
        if (!url.empty()) openedUrls.push_back(url);
        return !url.empty();
    }
    void Vibrate() override { ++vibrations; }
    void SetTargetFrameRate(int framesPerSecond) override { frameRate = framesPerSecond; }
    void Quit() override {}
};

struct FakeSpeaker final : Speaker {
    std::vector<std::string> played;
    std::string music;
    float musicVolume = 0;
    float listenerVolume = 1;
    bool paused = false;

    void PlayOnce(const std::string& clip, float /*volume*/) override { played.push_back(clip); }
    void PlayMusic(const std::string& clip) override { music = clip; }
    void StopMusic() override { music.clear(); }
    void SetMusicVolume(float volume) override { musicVolume = volume; }
    void SetListenerVolume(float volume) override { listenerVolume = volume; }
    void SetListenerPaused(bool value) override { paused = value; }
};

}  // namespace frostrow
