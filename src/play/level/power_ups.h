#pragma once

#include "core/data/game_data.h"
#include "core/events/event_id.h"
#include "engine/anim/rig.h"
#include "engine/render/image.h"

namespace frostrow {

// Counts a power-up down in real time, from when its object is switched on. At the end it posts its
// events and switches the object off.
class PowerUpBar : public Component {
public:
    void OnEnable() override;
    void Update() override;

    Ref<Image> slider;
    // Seconds left.
    float currenTime = 0;

protected:
    PowerUpBar(StoredValue<float> duration, EventID networkedEnd, EventID localEnd)
        : duration(duration), networkedEnd(networkedEnd), localEnd(localEnd) {}

private:
    bool StandsStill() const;

    StoredValue<float> duration;
    EventID networkedEnd;
    EventID localEnd;
    bool playerAlive = true;
};

class TimeShield final : public PowerUpBar {
public:
    TimeShield() : PowerUpBar(GameData::TimeShield, EventID::ShieldEndWLan, EventID::ShieldEnd) {}
};

class TimeSpeed final : public PowerUpBar {
public:
    TimeSpeed() : PowerUpBar(GameData::TimeSpeed, EventID::SpeedEndWLan, EventID::SpeedEnd) {}
};

// The visible shield: it swells, then shimmers.
class AnimationShield final : public Component {
public:
    void SetActiveShield();

    Ref<Rig> skeleton;

private:
    void OnEnable() override { SetActiveShield(); }
};

}  // namespace frostrow
