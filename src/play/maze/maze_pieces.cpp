/*
 * Links the maze scene's objects to the stored difficulty, the spawner and the HUD. A button
 * stores the choice and loads the scene, whose start builds the maze; the player's touches then
 * report bananas and victory.
 */
#include "play/maze/maze_pieces.h"

#include "core/audio/audio_manager.h"
#include "core/ui/fade_mgr.h"
#include "play/maze/game_play_ui_controller.h"

namespace frostrow {
namespace {

constexpr int kDeadEndsPerBanana = 3;

}  // namespace

void MiniGameController::SelectMode(int type) {
    // Stored before the load, because the new scene reads it as it starts.
    MazeDifficulty::TypeMapMaze.Set(type);
    FadeMgr::Instance().Fade([] { Scenes::Load("Maze_Game"); });
}

void LevelController::Start() {
    Log::Debug("maze difficulty {}", MazeDifficulty::TypeMapMaze());
    mazeSpawner->CreateMap(kMazeDifficulties[MazeDifficulty::Chosen()]);
}

void Point::OnTriggerEnter(Collider& other) {
    if (other.HasTag(Tag::kWall)) other.Owner().Destroy();
    if (other.HasTag(Tag::kPlayer) && isEndTile) GamePlayUIController::Instance().VictoryGame();
}

void BananaMaze::Start() {
    // The draw is 0, 1 or 2, and only 2 shows the banana.
    if (Random::Shared().Range(0, kDeadEndsPerBanana) == kDeadEndsPerBanana - 1) {
        PlaySpawn();
    } else {
        Owner().SetActive(false);
    }
}

void BananaMaze::OnPlayerTouch() {
    GamePlayUIController::Instance().AddFruit();
    PlaySound("eatFruit");
    CollectFruitMaze();
}

}  // namespace frostrow
