/*
 * Counts a local level's fruits into and out of their wave and plays their animations. A player's
 * touch reaches OnPlayerTouch, and from there a scoring fruit is taken off the board, counted out
 * and scored. All fruits share FruitManager's fruitInMap, and the one that brings it to zero has
 * the manager move on.
 */
#include "play/actors/fruit_base.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/events/achievements.h"
#include "play/actors/fruit_manager.h"
#include "play/level/controll_ui_setting.h"
#include "play/level/level_manager.h"

namespace frostrow::Tundrel {

void FruitBase::Start() {
    ++FruitManager::Instance().fruitInMap;
    PlaySpawn();
}

void FruitBase::PlaySpawn() {
    SetAnimation("spawn", Loop::No);
    After(FruitRules::kSpawnSeconds, [this] { SetAnimation("idle", Loop::Yes); });
}

void FruitBase::OnTriggerEnter(Collider& other) {
    if (other.HasTag(Tag::kPlayer)) OnPlayerTouch();
}

void FruitBase::CollectFruit() {
    CollectFruitMaze();
    FruitManager& waves = FruitManager::Instance();
    if (--waves.fruitInMap <= 0) waves.CheckFruit();
}

void FruitBase::CollectFruitMaze() {
    collisionPlayer = true;
    // Whatever it was about to do would play over its last animation.
    StopSequences();
    SetAnimation("die", Loop::No);
    // The object lives on for kFadeSeconds; with its collider on, a second touch could count it
    // out twice.
    boxCollider->SetEnabled(false);
    Owner().Destroy(FruitRules::kFadeSeconds);
}

void FruitBase::SetAnimation(std::string_view name, Loop loop) {
    skelectionAnimation->PlayUnlessCurrent(name, loop, 1);
}

bool FruitBase::IsInIce() const {
    return std::ranges::any_of(boxCollider->Touching(),
                               [](const Collider* other) { return other->HasTag(Tag::kIce); });
}

void ScoringFruit::OnPlayerTouch() {
    PlaySound("eatFruit");
    CollectFruit();

    const bool isPractice = kind == FruitKind::Banana || kind == FruitKind::Grapes;
    // In the tutorial these two kinds still score and leave the wave, but add nothing to
    // achievements.
    if (isPractice && ControllUISetting::Instance().isTutorial) return;
    for (const int id : FruitRules::AchievementsOf(kind)) Achievements::AddProgress(id);
}

void ScoringFruit::CollectFruit() {
    // The base goes first, so the last fruit's score is added after CheckFruit has run.
    FruitBase::CollectFruit();
    LevelManager::Instance().addScore(FruitRules::ScoreOf(kind, LevelEngine::Local));
}

}  // namespace frostrow::Tundrel
