/*
 * Adds movement to the shared fruit behaviour. When a moving fruit stands on `poin`, the server
 * picks the next cell and sends it, and every copy walks there by itself. Ice sets `isInIce`,
 * which holds back new cells and shows "idle". The pineapple ties a flying state to its hopping
 * animation, and the cherry runs a teleport cycle on the server, applied directly in a solo game
 * and by call otherwise.
 */
#include "netplay/actors/fruits_wlan.h"

#include "core/data/game_data.h"
#include "engine/scene/time.h"
#include "play/rules/grid.h"
#include "play/rules/masks.h"

namespace frostrow::WLanKorvel {
namespace {

constexpr const char* kHopping = "bay";

}  // namespace

void MovingFruitWLan::Appear() {
    if (IsServer()) directionValue = DrawFreeStep(poin, Mask::kSolid);
    SetAnimation(kWalking, Loop::Yes);
}

void MovingFruitWLan::Update() {
    // An eaten fruit matches neither branch, so its "die" animation is left alone.
    if (!IsEaten() && isInIce) {
        SetAnimation("idle", Loop::Yes);
    } else if (!IsEaten()) {
        ShowMoving();
        // The exact comparison relies on MoveTowards ending on the target itself and not passing
        // it.
        if (IsServer() && Position() == poin) FruitAutoMove();
    }
    // Eaten and frozen fruits take this step too, but get no farther than the current `poin`, as
    // no new one is chosen for them. At speed 2 and a frame of 0.02 seconds, a step is at most
    // 0.04.
    SetPosition(MoveTowards(Position(), poin, speed * Time::Delta()));
}

void MovingFruitWLan::FruitAutoMove() {
    const auto next = FruitRules::NextCell(poin, directionValue, FruitRules::GaitOf(kind), Mask::kSolid);
    // With no cell to go to, nothing is sent; the fruit still stands on `poin`, so the next frame
    // asks again.
    if (next) RpcChangePoint(next->x, next->y);
}

void MovingFruitWLan::OnTriggerEnter(Collider& other) {
    FruitBaseWLan::OnTriggerEnter(other);
    if (!other.HasTag(Tag::kIce)) return;
    isInIce = true;
    SetPosition(other.Position());
}

void MovingFruitWLan::OnTriggerExit(Collider& other) {
    // Leaving one block is not enough to thaw: the fruit stays frozen while it still touches
    // another.
    if (other.HasTag(Tag::kIce)) isInIce = TouchesIce();
}

void PineAppleWLan::FruitAutoMove() {
    // Sent only on a change: two hops in a row cause one call, not two.
    if (const bool hops = IsHop(directionValue); hops != flying) {
        RpcSetAnimation(hops ? kHopping : kWalking, true, 1);
        // The server changes height here without waiting for its own call; OnSetAnimation does so
        // for guests only.
        SetFlying(hops);
    }
    MovingFruitWLan::FruitAutoMove();
}

// Rising and landing come with their animations, at a pace of their own; in the air it lets enemies show
// through.
void PineAppleWLan::ShowMoving() {
    // Only "idle", which ice leaves behind, gives way to walking. Calling the base in every frame
    // would cut off the hopping animation.
    if (skelectionAnimation->Current() == "idle") MovingFruitWLan::ShowMoving();
    FruitRules::ShowEnemiesThrough(*skelectionAnimation);
}

// The animation is all that a guest hears of a hop.
void PineAppleWLan::OnSetAnimation(const std::string& name, bool loop, float time) {
    MovingFruitWLan::OnSetAnimation(name, loop, time);
    if (const bool hops = name == kHopping; !IsServer() && hops != flying) SetFlying(hops);
}

void PineAppleWLan::SetFlying(bool value) {
    flying = value;
    FruitRules::ChangeHeight(*this, speed, *skelectionAnimation, flying);
    collider->SetEnabled(!flying);
}

void CherryWLan::Appear() {
    if (!IsServer()) return SetAnimation("idle", Loop::Yes);
    FruitBaseWLan::Appear();
    // `isFrozen` is a callback and not a value because ice can close around the cherry at any
    // point of the cycle.
    StartSequence(FruitRules::TeleportCycle({
        .area = bounds,
        .obstacles = Mask::kSolid,
        .isFrozen = [this] { return isInIce.Get(); },
        .play = [this](const std::string& animation) { Play(animation); },
        .reappear = [this](Vec2 cell) { Reappear(cell); },
    }));
}

void CherryWLan::OnTriggerEnter(Collider& other) {
    FruitBaseWLan::OnTriggerEnter(other);
    if (other.HasTag(Tag::kIce)) isInIce = true;
}

void CherryWLan::OnTriggerExit(Collider& other) {
    if (other.HasTag(Tag::kIce)) isInIce = TouchesIce();
}

void CherryWLan::Play(const std::string& animation) {
    if (GameData::CheckPlayMode1Player()) {
        // Played locally this runs at the pace of 1.5, while the call below asks for 1.
        SetAnimation(animation, Loop::Yes);
    } else {
        RpcSetAnimation(animation, true, 1);
    }
}

void CherryWLan::Reappear(Vec2 cell) {
    if (GameData::CheckPlayMode1Player()) {
        // Both ways end in the same handler, so the move and the reappearing animation come
        // together on each copy.
        OnChangeTransform(cell.x, cell.y);
    } else {
        RpcChangeTransform(cell.x, cell.y);
    }
}

void CherryWLan::OnChangeTransform(float x, float y) {
    SetPosition({x, y});
    SetAnimation(FruitRules::kReappearing, Loop::No);
}

}  // namespace frostrow::WLanKorvel
