/*
 * Runs the maze's clock, pause, banana count, payout and exits. Start takes the seconds and coins
 * from the chosen difficulty, Update counts down until victory, and every exit ends in a scene
 * load behind a fade.
 */
#include "play/maze/game_play_ui_controller.h"

#include "core/data/game_data.h"
#include "core/events/event_dispatcher.h"
#include "core/ui/fade_mgr.h"
#include "core/ui/formats.h"
#include "engine/scene/time.h"
#include "play/maze/maze_difficulty.h"
#include "services/analytics/analytics_service.h"
#include "services/facade/sdk.h"

namespace frostrow {
namespace {

constexpr int kSplashBuildIndex = 1;

void WipeTo(int buildIndex) {
    FadeMgr::Instance().Fade([buildIndex] { Scenes::Load(buildIndex); });
}

void LeaveAfterAd(int buildIndex) {
    SDK::Instance().ShowInter([buildIndex](bool /*shown*/) {
        // The pause may have left the scale at 0. It goes back to 1 before the fade begins,
        // whether or not an ad was shown.
        Time::SetScale(1);
        WipeTo(buildIndex);
    });
}

}  // namespace

void GamePlayUIController::Start() {
    AnalyticsService::LogEvent("_Maze_Game");
    const MazeDifficulty& difficulty = kMazeDifficulties[MazeDifficulty::Chosen()];
    timeGame = difficulty.seconds;
    coinWin = difficulty.coins;
}

void GamePlayUIController::Update() {
    if (isVictory) return;
    // Scaled time, so the pause's zero scale stops the clock. It is held at zero, and running out
    // ends nothing here.
    timeGame = std::max(timeGame - Time::Delta(), 0.0f);
    timeText->SetText(FormatClock(timeGame));
}

void GamePlayUIController::SetPaused(bool paused) {
    pausePanel->SetActive(paused);
    Time::SetScale(paused ? 0 : 1);
}

void GamePlayUIController::Replay() { WipeTo(Scenes::Active().buildIndex); }

void GamePlayUIController::NextMode() {
    MazeDifficulty::TypeMapMaze.Set(MazeDifficulty::TypeMapMaze());
    Replay();
}

void GamePlayUIController::RestartGame() { LeaveAfterAd(Scenes::Active().buildIndex); }

void GamePlayUIController::GoHome() { LeaveAfterAd(kSplashBuildIndex); }

void GamePlayUIController::AddFruit() { fruitCountText->SetNumber(++fruitCount); }

void GamePlayUIController::VictoryGame() {
    // Set before the payout, so that a second touch of the exit neither pays nor posts again. It
    // also stops Update, which keeps timeGame at the value shown below.
    if (std::exchange(isVictory, true)) return;
    GameData::Diamond.Add(coinWin);
    victoryPanel->SetActive(true);
    timeTextWin->SetText(FormatClock(timeGame));
    textCoinWin->SetNumber(coinWin);
    // The runner stops and celebrates.
    PostEvent(*this, EventID::Victory);
}

}  // namespace frostrow
