/*
 * Slides a cover image over the screen and off again, as sequences on unscaled time. Each wipe
 * takes a number from Begin, and only the holder of the latest number may move or hide the image.
 * An overtaken wipe still runs through its waits, so its callback is not lost. CoverAndStay hands
 * over to FadeLater once a scene has loaded or the wait has run out.
 */
#include "core/ui/fade_mgr.h"

#include "core/audio/audio_manager.h"
#include "engine/base/ease.h"
#include "engine/scene/time.h"

namespace frostrow {
namespace {

constexpr float kAbove = 1900;
constexpr float kCovering = 0;
constexpr float kBelowAfterFade = -1900;
constexpr float kBelowAfterArrival = -1800;

constexpr float kSlideSeconds = 1;
constexpr float kArrivalDelay = 1;
constexpr float kTwoPlayerArrivalDelay = 2.5f;
// How long a cover waits for a scene change that may have failed.
constexpr double kLongestCover = 10;

// A callback that fails must not leave the screen covered.
void Call(const FadeMgr::Callback& callback) {
    if (callback) Log::Guard("wipe", callback);
}

}  // namespace

void FadeMgr::Awake() {
    SceneSingleton::Awake();
    Scenes::Loaded().Connect(*this, [this] { ++sceneLoads; });
}

void FadeMgr::Fade(Callback covered) {
    PlaySound("Fade");
    StartSequence(CoverAndLeave(Begin(kAbove), std::move(covered)));
}

void FadeMgr::FadeBefore(Callback covered) {
    PlaySound("Fade");
    StartSequence(CoverAndStay(Begin(kAbove), std::move(covered)));
}

void FadeMgr::FadeLater(Callback opened) {
    StartSequence(Uncover(Begin(kCovering), kArrivalDelay, std::move(opened)));
}

void FadeMgr::FadeLaterWLan(Callback opened) {
    StartSequence(Uncover(Begin(kCovering), kTwoPlayerArrivalDelay, std::move(opened)));
}

int FadeMgr::Begin(float height) {
    SetShown(true);
    imageFade->SetLocalPosition({0, height});
    return ++latestWipe;
}

Sequence FadeMgr::CoverAndLeave(int wipe, Callback covered) {
    co_await Slide(wipe, kAbove, kCovering);
    Call(covered);
    co_await Slide(wipe, kCovering, kBelowAfterFade);
    if (wipe == latestWipe) SetShown(false);
}

Sequence FadeMgr::CoverAndStay(int wipe, Callback covered) {
    // Counted before the slide, so that a load during the slide or inside the callback also ends
    // the wait.
    const int loadsBefore = sceneLoads;
    co_await Slide(wipe, kAbove, kCovering);
    Call(covered);

    const double deadline = Time::UnscaledNow() + kLongestCover;
    while (wipe == latestWipe && sceneLoads == loadsBefore && Time::UnscaledNow() < deadline) {
        co_await NextFrame();
    }
    // FadeLater starts at the covering height, where the image already is, so nothing jumps.
    if (wipe == latestWipe) FadeLater();
}

Sequence FadeMgr::Uncover(int wipe, float delay, Callback opened) {
    co_await UnscaledSeconds(delay);
    co_await Slide(wipe, kCovering, kBelowAfterArrival);
    // Hidden before the callback, which may start a wipe of its own that must stay visible.
    if (wipe == latestWipe) SetShown(false);
    Call(opened);
}

Sequence FadeMgr::Slide(int wipe, float from, float to) {
    const double start = Time::UnscaledNow();
    for (float progress = 0; progress < 1;) {
        co_await NextFrame();
        const double gone = Time::UnscaledNow() - start + Time::kTolerance;
        // The cap makes the last step exactly 1, so the image lands on its target even after a
        // long frame. Half a second gives 0.5 before easing.
        progress = std::min(1.0f, static_cast<float>(gone) / kSlideSeconds);
        if (wipe == latestWipe) imageFade->SetLocalPosition({0, Lerp(from, to, Eased(Ease::Out, progress))});
    }
}

void FadeMgr::SetShown(bool shown) {
    imageFade->SetActive(shown);
    pressShield->SetActive(shown);
}

}  // namespace frostrow
