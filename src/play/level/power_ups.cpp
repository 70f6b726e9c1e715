/*
 * Spends a power-up's time and shows it on a bar. Enabling the object refills the time from the
 * stored duration; Update drains it in unscaled time, then posts the end events and switches the
 * object off.
 */
#include "play/level/power_ups.h"

#include "core/events/event_dispatcher.h"
#include "core/ui/curtain.h"
#include "engine/scene/time.h"
#include "play/level/networked_level.h"

namespace frostrow {

void PowerUpBar::OnEnable() {
    currenTime = duration();
    playerAlive = true;
    Listen(*this, EventID::Die, [this] { playerAlive = false; });
    Listen(*this, EventID::ReviveWLan, [this] { playerAlive = true; });
}

void PowerUpBar::Update() {
    if (StandsStill() || Curtain::IsDown()) return;
    if (currenTime >= 0) {
        currenTime -= Time::UnscaledDelta();
        slider->fill = currenTime > 0 ? std::min(currenTime / duration(), 1.0f) : 0;
        return;
    }
    // Reached in a later frame than the one that takes the time below zero, which returns above
    // with an empty bar.
    currenTime = 0;
    PostEvent(*this, networkedEnd);
    if (!GameData::IsTutorial()) PostEvent(*this, localEnd);
    Owner().SetActive(false);
}

// In one-player mode a dead player's power-up also holds while the level is paused.
bool PowerUpBar::StandsStill() const {
    if (Curtain::IsDown()) return true;
    const NetworkedLevel* level = NetworkedLevel::Current();
    return !playerAlive && level && level->isPause && GameData::CheckPlayMode1Player();
}

void AnimationShield::SetActiveShield() {
    skeleton->Play("shield_buff", Loop::No, Bind([this] { skeleton->Play("shield_buff2", Loop::Yes); }));
}

}  // namespace frostrow
