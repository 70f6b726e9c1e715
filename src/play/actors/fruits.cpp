/*
 * Moves the fruits that do not stay in place: a walk from cell to cell, with hops for PineApple,
 * and a timed change of place for Cherry. On reaching poin, a moving fruit runs PrepareMove and
 * then picks its next cell.
 */
#include "play/actors/fruits.h"

#include "engine/scene/time.h"
#include "play/actors/fruit_manager.h"

namespace frostrow::Tundrel {

void MovingFruit::Start() {
    // Counted here because FruitBase::Start, which also plays the spawn animation, is not called.
    ++FruitManager::Instance().fruitInMap;
    poin = Position();
    directionValue = DrawFreeStep(poin, whatStopsMovement);
    SetAnimation(MovingAnimation(), Loop::Yes);
}

void MovingFruit::Update() {
    if (collisionPlayer) return;
    if (IsInIce()) return SetAnimation("idle", Loop::Yes);
    FruitAutoMove();
    SetAnimation(MovingAnimation(), Loop::Yes);
}

void MovingFruit::OnTriggerEnter(Collider& other) {
    // Centres it in the block; poin is kept, so once free it walks on to the same cell.
    if (other.HasTag(Tag::kIce)) SetPosition(other.Position());
    ScoringFruit::OnTriggerEnter(other);
}

void MovingFruit::FruitAutoMove() {
    SetPosition(MoveTowards(Position(), poin, speed * Time::Delta()));
    if (Position() != poin) return;
    PrepareMove();
    // With no cell to go to, poin stays, and the next frame arrives at once and tries again.
    poin = FruitRules::NextCell(poin, directionValue, FruitRules::GaitOf(kind), whatStopsMovement)
               .value_or(poin);
}

void PineApple::Update() {
    MovingFruit::Update();
    FruitRules::ShowEnemiesThrough(*skelectionAnimation);
}

void PineApple::PrepareMove() {
    // Only a change between walking and hopping goes on, so a second hop in a row leaves collider
    // and height as they are.
    if (IsHop(directionValue) == airborne) return;
    airborne = !airborne;
    boxCollider->SetEnabled(!airborne);
    FruitRules::ChangeHeight(*this, speed, *skelectionAnimation, airborne);
}

void Cherry::Start() {
    ScoringFruit::Start();
    // Runs as a sequence, so the StopSequences of a collected fruit also keeps it from
    // reappearing.
    StartSequence(FruitRules::TeleportCycle({
        .area = area,
        .obstacles = whatStopsMovement,
        .isFrozen = [this] { return IsInIce(); },
        .play = [this](const std::string& animation) { SetAnimation(animation, Loop::Yes); },
        .reappear =
            [this](Vec2 cell) {
                SetPosition(cell);
                SetAnimation(FruitRules::kReappearing, Loop::No);
            },
    }));
}

}  // namespace frostrow::Tundrel
