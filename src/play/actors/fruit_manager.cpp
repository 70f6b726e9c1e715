/*
 * Switches on one wave of fruit at a time and, after the last, announces the victory and returns
 * to the menu.
 */
#include "play/actors/fruit_manager.h"

#include "core/events/event_dispatcher.h"
#include "core/ui/fade_mgr.h"
#include "play/level/level_scene.h"

namespace frostrow::Tundrel {
namespace {

constexpr float kCelebrationSeconds = 2;

}  // namespace

void FruitManager::Awake() {
    SceneSingleton::Awake();
    SetFruitInMap();
}

// Leaves fruitInMap alone: it is used up by now, and the new fruits add themselves as they start.
void FruitManager::SetFruitInMap() {
    for (int wave = 0; wave < std::ssize(listFruit); ++wave) listFruit[wave]->SetActive(wave == valueFruit);
}

void FruitManager::CheckFruit() {
    // With three waves, the third call makes valueFruit 3, which is no index any more, and ends
    // the level.
    if (++valueFruit < std::ssize(listFruit)) {
        SetFruitInMap();
        PostEvent(*this, EventID::NextFruit);
    } else {
        StartSequence(GoSceneMenu());
        PostEvent(*this, EventID::Victory);
    }
}

Sequence FruitManager::GoSceneMenu() {
    co_await Seconds(kCelebrationSeconds);
    LevelScene::LogCompleted();
    FadeMgr::Instance().Fade([] { Scenes::Load("Menu"); });
}

}  // namespace frostrow::Tundrel
