#pragma once

#include "core/singleton.h"
#include "engine/ui/label.h"

namespace frostrow {

// The HUD of the maze: its countdown, its bananas, its reward and the ways out of it.
class GamePlayUIController final : public SceneSingleton<GamePlayUIController> {
public:
    void PauseGame() { SetPaused(true); }
    void ContinueGame() { SetPaused(false); }
    // Each leads to a new maze of the same difficulty; RestartGame after an interstitial.
    void Replay();
    void NextMode();
    void RestartGame();
    // After an interstitial, and by way of the splash.
    void GoHome();

    void AddFruit();
    // Pays once a maze, also after the time has run out.
    void VictoryGame();

    void Start() override;
    void Update() override;

    Ref<Object> pausePanel;
    Ref<Object> victoryPanel;
    Ref<Label> timeText;
    Ref<Label> timeTextWin;
    Ref<Label> fruitCountText;
    Ref<Label> textCoinWin;

    // Seconds left.
    float timeGame = 0;
    int fruitCount = 0;
    int coinWin = 0;
    bool isVictory = false;

private:
    void SetPaused(bool paused);
};

}  // namespace frostrow
