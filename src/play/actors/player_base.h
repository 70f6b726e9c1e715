#pragma once

#include "play/rules/death_beat.h"
#include "play/rules/masks.h"
#include "play/rules/player_rules.h"

namespace frostrow::Tundrel {

// The state of a local level's character, its animations, and its answers to items, victory and death.
class PlayerBase : public Component {
public:
    using Action = PlayerAction;

    // The items are ignored once the character has won, and while it is dead.
    void UseShield() { SetShield(true); }
    void BreakingShield() { SetShield(false); }
    // Breaks the shield when its stored duration has passed.
    Sequence TimeUpShield();
    void UseSpeed();
    void TimeUpSpeed();

    void Victory();
    // The play stands still for a beat. The character then lies where it fell until the level revives it,
    // once its revive page has been read.
    void Death();
    virtual void Revive();

    void Start() override;

    // In cells a second.
    float moveSpeed = 5;
    LayerMask whatStopsMovement = Mask::kSolid;
    // The marker on the cell that the character walks to.
    Ref<Object> movePoint;
    Ref<Rig> skelectionAnimation;
    Ref<Collider> boxCollider;
    Ref<Object> shield;
    Ref<DeathBeat> deathBeat;
    // The countdown bars, which run while they are on.
    Ref<Object> timeShield;
    Ref<Object> timeSpeed;

    Direction direction = Direction::dir_Down;
    Action action = Action::idle;
    bool canMove = true;
    bool haveShield = false;

protected:
    // Shows the action and the facing.
    void AnimPlayer();
    // Opens or closes the on-screen ice button.
    static void AllowIceButton(bool allowed);

    // Where it revives.
    Vec2 startPort;

private:
    void Animation_Complete();
    void SetShield(bool on);
    void SetPace(float speed, float walkPace);

    float timeAnimMoving = PlayerRules::kWalkPace;
    float speedDefault = 0;
};

}  // namespace frostrow::Tundrel
