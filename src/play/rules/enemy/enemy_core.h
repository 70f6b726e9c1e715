#pragma once

#include <string>
#include <string_view>

#include "engine/anim/rig.h"
#include "engine/path/follower.h"
#include "engine/physics/collider.h"
#include "play/rules/direction.h"

namespace frostrow {

enum class ActionEnemy { move, create_Ice, destroy_Ice, idle, attack, jump, inGroud };

// What an enemy is and can do in either level engine; it decides nothing by itself. Each engine's base
// component mixes it in.
//
// An enemy kills by its tag alone. It moves either on foot, behind a marker that it pushes from cell to
// cell, or with the path follower, and then the marker only points at the cell ahead.
class EnemyCore {
public:
    // The `directionValue` of a walker that has no free side.
    static constexpr int kBoxedIn = -1;
    // The follower's speed once ice has been broken, in cells a second.
    static constexpr float kBreakerSpeed = 1.5f;
    static constexpr float kWanderSeconds = 6;

    // Plays the animation, unless it is the current one.
    virtual void SetAnimation(const std::string& name, Loop loop, float time);
    // The member of that family of animations for the way that it faces.
    void SetAnimationMoveString(std::string_view value, Loop loop, float time);
    void SetAnimationMove();
    // The same while it walks, and its shivering while it is boxed in.
    void ShowWalkOrWait();
    // The animation that goes with `action`.
    void AnimEnemy();

    Vec2 Marker() const { return poin->Position(); }
    void SetMarker(Vec2 point) { poin->SetPosition(point); }
    bool IsOnMarker() const { return Coincide(self.Position(), Marker()); }
    // One frame's way toward the marker.
    void ApproachMarker(float pace);
    // Pushes the marker one cell that way, unless that cell is blocked or the value names no way.
    bool TryStep(int directionValue);
    // Draws a free side of the marker. Without one it answers kBoxedIn and the enemy idles.
    int FindDirection();
    // Faces the marker.
    void SetDirection() { Face(Marker() - self.Position()); }
    // The vertical part wins, and a zero offset changes nothing.
    void Face(Vec2 offset);
    // Faces that way, with the marker on the next cell.
    void TurnTo(Direction way);

    bool IsStanding() const { return Coincide(follower->Velocity(), {}); }
    // Faces the way that the follower goes, with the marker a cell ahead.
    void SetDirectiomAstar();
    // Sends the follower to where its prey is now.
    void Chase() { follower->SetDestination(PreyPosition()); }
    Vec2 PickRandomPoint() const;
    // Sends the follower to a random point.
    void Stray() { follower->SetDestination(PickRandomPoint()); }
    // Holds `moveRandom` that long. Of two that overlap, the first to end clears it.
    Sequence Wander(float seconds);
    // Strays, and wanders that long.
    Sequence RandomMove(float seconds = kWanderSeconds);
    // Stops the follower until the breaking animation is over.
    void BeginBreaking();

    // The component that this is a part of.
    Component& self;

    // In cells a second, for all that it does without the follower.
    float speed = 0;
    LayerMask whatStopsMovement;
    // How far off a random point may be.
    float radius = 0;
    Ref<Rig> skelectionAnimation;
    // Only the kinds that find paths have one.
    Ref<Follower> follower;

    Ref<Object> poin;
    Direction direction = Direction::dir_Down;
    ActionEnemy action = ActionEnemy::move;
    // It is wandering, and does not look for its prey.
    bool moveRandom = false;

protected:
    explicit EnemyCore(Component* self) : self(*self) {}
    ~EnemyCore() = default;

    virtual Vec2 PreyPosition() = 0;
    virtual void AnimDestroyIce() {}
    // At the end of an animation, and of each cycle of one that loops.
    virtual void Animation_Complete();
    // Returns it to where it started, clearing any ice that it lands on.
    virtual void PlayerRevive();

    // Notes where it starts, and makes a marker that keeps ice off the cell it walks into.
    void CreatePoin();
    // The same with a marker that nothing notices, and with the follower switched on.
    void StartFollowing(std::string markerName = "enemyPoint");
    // After a revive: drops what it was doing and follows its path again.
    void ResumeFollowing();
    // Idles for a moment, so that the follower's first standstill is not taken for a blocked way.
    Sequence ActionMove();
    // Plays the breaking animation of the family with that suffix.
    void ShowBreaking(std::string_view suffix);
    // For a contact that begins.
    void ClearIceAfterRevive(const Collider& other) const;

private:
    void AnimMove();
    void AnimJump();
    Sequence EndAnimtion();

    Vec2 startPort;
    bool canDestroyIceRevieve = false;
};

}  // namespace frostrow
