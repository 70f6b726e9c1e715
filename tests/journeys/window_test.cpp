/*
 * Resizes and minimises the window while the game runs, and checks that named buttons still take
 * presses and that the diamonds are kept. The fixture sets the tutorial flag and waits for the
 * Menu scene, so both tests begin at the home screen.
 */
#include "core/data/game_data.h"
#include "engine/render/screen.h"
#include "support/journey.h"

namespace frostrow {
namespace {

// The desktop minimises the window, or gives it any size from the smallest that the window allows.
class AChangingWindow : public Journey {
protected:
    void SetUp() override {
        GameData::IsTutorial.Set(true);
        WaitForScene("Menu");
    }

    // Time is stepped while the runtime is paused, and the pause is lifted before returning, so
    // callers can tap straight away.
    void Minimise(double seconds) {
        drive.Selected().GetRuntime().SetAppPaused(true);
        Step(seconds);
        drive.Selected().GetRuntime().SetAppPaused(false);
    }
};

TEST_F(AChangingWindow, TakesPressesAtEverySize) {
    for (const Vec2 size :
         {Vec2{640, 360}, Vec2{1920, 1080}, Vec2{900, 900}, Vec2{2560, 1080}, Vec2{1280, 720}}) {
        Screen::SetSize(size);
        Step(0.5);
        Tap("UIMenuController.SettingClick");
        WaitForPage("Setting");
        Press(KeyCode::Escape);
        WaitForPage("SelectMode");
    }
    // Unlike in the loop, no Step separates these resizes from the next tap.
    Screen::SetSize({800, 450});
    Tap("PlayLevelNow.LevelClick");
    WaitForScene("level_1");
    Screen::SetSize({1600, 900});
    Tap("UIControllerWLan.PauseClick");
    WaitForPage("Pause");
}

TEST_F(AChangingWindow, PlaysOnWhileMinimisedAndKeepsWhatWasWon) {
    GameData::Diamond.Set(500);
    Minimise(600);
    Tap("PlayLevelNow.LevelClick");
    WaitForScene("level_1");
    Minimise(5);
    Tap("UIControllerWLan.PauseClick");
    WaitForPage("Pause");
    Minimise(60);
    // The restart makes the 500 come back from what was stored, not from running state.
    Restart();
    WaitForScene("Menu");
    EXPECT_EQ(GameData::Diamond(), 500);
}

}  // namespace
}  // namespace frostrow
