/*
 * Shows a level's earned stars, either at once or as a timed sequence in which each star shrinks
 * into place with a sound. The handle of that sequence is kept so that a later call can cut it
 * short.
 */
#include "core/ui/show_stars.h"

#include "core/audio/audio_manager.h"
#include "engine/scene/tween.h"

namespace frostrow {
namespace {

constexpr float kDropScale = 4;
constexpr float kDropSeconds = 0.5f;

}  // namespace

void ShowStars::Stars(int starlevel) {
    // Capped at the three slots; zero or a negative level makes both loops run no times.
    const int count = std::min(starlevel, static_cast<int>(stars.size()));
    if (!activeAnimation) {
        for (int index = 0; index < count; ++index) activeStar(*stars[index], true, false, true);
        return;
    }
    for (const Ref<Image>& star : stars) activeStar(*star, false, false, false);
    dropping.Stop();
    dropping = StartSequence(DropInTurn(count));
}

void ShowStars::GetFullStar() {
    // Stopped first, or the sequence would drop the remaining stars a second time.
    dropping.Stop();
    for (const Ref<Image>& star : stars) {
        if (!star->Owner().IsActive()) Drop(*star);
    }
}

void ShowStars::activeStar(Image& star, bool active, bool sound, bool setActive) const {
    star.Owner().SetActive(setActive);
    star.picture = listStars[active ? 0 : 1];
    if (active && sound) PlaySound("StarGet");
}

Sequence ShowStars::DropInTurn(int count) {
    for (int index = 0; index < count; ++index) {
        Drop(*stars[index]);
        // As long as the shrinking takes, so one star lands before the next appears.
        co_await Seconds(kDropSeconds);
    }
}

void ShowStars::Drop(Image& star) const {
    activeStar(star, true, true, true);
    star.Owner().SetScale(kDropScale);
    Tween::Scale(star.Owner(), 1.0f, kDropSeconds);
}

}  // namespace frostrow
