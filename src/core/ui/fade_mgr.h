#pragma once

#include <functional>

#include "core/singleton.h"

namespace frostrow {

// The wipe that hides scene changes. It runs on unscaled time and outlasts scenes, so a callback that
// captures a component must go through that component's Bind. Of wipes that overlap, the latest has
// the image, but each calls back on time.
class FadeMgr final : public SceneSingleton<FadeMgr> {
public:
    using Callback = std::function<void()>;

    Ref<Object> imageFade;
    // Lies over the whole screen, to take every press, for as long as the image is on.
    Ref<Object> pressShield;

    // Covers the screen in 1 s, calls back, and slides on and away.
    void Fade(Callback covered = {});
    // Covers the screen in 1 s, calls back, and stays. If no other wipe follows, the screen opens by
    // itself in the next scene.
    void FadeBefore(Callback covered = {});
    // Covers the screen at once, opens it after 1 s within another second, and calls back.
    void FadeLater(Callback opened = {});
    // The same after 2.5 s, which gives two devices the time to load.
    void FadeLaterWLan(Callback opened = {});

    bool IsWiping() const { return imageFade->IsActive(); }

    void Awake() override;

private:
    // Makes a new wipe the latest, with the image at that height, and gives its number.
    int Begin(float height);
    Sequence CoverAndLeave(int wipe, Callback covered);
    Sequence CoverAndStay(int wipe, Callback covered);
    Sequence Uncover(int wipe, float delay, Callback opened);
    Sequence Slide(int wipe, float from, float to);
    void SetShown(bool shown);

    int latestWipe = 0;
    int sceneLoads = 0;
};

}  // namespace frostrow
