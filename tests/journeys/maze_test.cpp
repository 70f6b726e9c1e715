/*
 * Plays the maze mode from the outside: Enter stores a difficulty and opens the scene, and the
 * journeys then read the clock, the coins and the camera. WalkTo turns a search of the live maze
 * into a string of steps for Walk, so no journey depends on how a maze was drawn. The coins are
 * kept in GameData across mazes, so a journey that enters several must reset them or count them
 * up.
 */
#include "bot/bot.h"
#include "core/data/game_data.h"
#include "play/maze/game_play_ui_controller.h"
#include "play/maze/maze_pieces.h"
#include "play/maze/maze_spawner.h"
#include "support/local_level.h"

namespace frostrow {
namespace {

class MazeJourney : public LocalLevelTest {
protected:
    static GamePlayUIController& Game() { return GamePlayUIController::Instance(); }
    static Point& Exit() { return *FindAll<Point>().at(1); }

    // The difficulty has to be stored before the scene opens, because the scene is played with the
    // stored value.
    void Enter(int difficulty) {
        MazeDifficulty::TypeMapMaze.Set(difficulty);
        drive.Play("Maze_Game");
    }

    // A failed search ends only this helper, as ASSERT does in a function of its own. The player
    // then stays put and the caller's checks still run.
    void WalkTo(Vec2 goal) {
        std::string way;
        ASSERT_TRUE(FindWay(Player().Position(), goal, way));
        Walk(way);
    }

private:
    // A maze has no loops, so it is enough never to step back.
    static bool FindWay(Vec2 from, Vec2 goal, std::string& way) {
        if (Distance(from, goal) < 0.5f) return true;
        for (const Direction direction : kDirections) {
            const auto index = static_cast<std::size_t>(direction);
            const Vec2 next = from + frostrow::Step(direction);
            // The two strings pair each way with its opposite: after an "R", left would undo the
            // step and is skipped. A dead end takes its letter off again, so `way` holds just the
            // path from the start to here.
            if (way.ends_with("RLDU"[index]) || Probe(next, Mask::kSolid)) continue;
            way += "LRUD"[index];
            if (FindWay(next, goal, way)) return true;
            way.pop_back();
        }
        return false;
    }
};

TEST_F(MazeJourney, EachDifficultyPaysItsRewardOnceAtTheExit) {
    // A stored 7 is none of the three difficulties and plays like 0.
    for (const auto& [stored, time, exitX, coins] : {std::tuple{0, "00 : 25", 23, 10},
                                                     {1, "00 : 50", 31, 15},
                                                     {2, "01 : 40", 41, 20},
                                                     {7, "00 : 25", 23, 10}}) {
        SCOPED_TRACE(stored);
        GameData::Diamond.Set(0);
        Enter(stored);
        EXPECT_TRUE(Shows(time));
        EXPECT_NEAR(Exit().Position().x, exitX, 0.1);
        Walk("L");
        EXPECT_NEAR(Player().Position().x, -1, 0.1);

        WalkTo(Exit().Position());
        WaitForText("You made it!");
        // A second victory on top of the one at the exit must add nothing.
        Game().VictoryGame();
        EXPECT_EQ(GameData::Diamond(), coins);
    }
}

// Each difficulty draws from its own generators; between them they use all five.
TEST_F(MazeJourney, EveryGeneratorLeadsFromTheEntryToTheExit) {
    std::set<MazeGenerationAlgorithm> tried;
    for (int maze = 0; maze < 30 && tried.size() < 5; ++maze) {
        Enter(maze % 3);
        const MazeGenerationAlgorithm algorithm = Find<MazeSpawner>()->Algorithm;
        SCOPED_TRACE(static_cast<int>(algorithm));
        // A generator that was walked before is passed over, so up to 30 mazes are entered but at
        // most five are walked.
        if (!tried.insert(algorithm).second) continue;
        WalkTo(Exit().Position());
        EXPECT_TRUE(Game().isVictory);
    }
    EXPECT_EQ(tried.size(), 5);
}

TEST_F(MazeJourney, TheBotWalksEveryDifficultyToTheReward) {
    drive.Selected().bot.emplace(Bot::Style::Careful);
    int coins = 0;
    for (const int difficulty : {0, 1, 2}) {
        SCOPED_TRACE(difficulty);
        Enter(difficulty);
        WaitUntil(
            "the exit", [] { return Game().isVictory; }, 100);
        // The coins are not reset between mazes, so the totals run 10, 25, 45.
        coins += 10 + 5 * difficulty;
        Step(1);
        EXPECT_EQ(GameData::Diamond(), coins);
    }
}

TEST_F(MazeJourney, BananasAreOnlyCountedAndALateArrivalIsStillPaid) {
    Enter(2);
    // One second more than the clock of 01 : 40 holds, so the time is up before the first step.
    Step(101);
    const std::size_t bananas = FindAll<BananaMaze>().size();
    ASSERT_GT(bananas, 0);
    WalkTo(Find<BananaMaze>()->Position());
    Step(1);
    EXPECT_NE(Game().fruitCount, 0);
    // The way to one banana may lead over others, so the count is compared with what is gone, not
    // with 1.
    EXPECT_EQ(Game().fruitCountText->Text(), std::to_string(bananas - FindAll<BananaMaze>().size()));
    EXPECT_EQ(GameData::Diamond(), 0);

    WalkTo(Exit().Position());
    EXPECT_EQ(Game().timeTextWin->Text(), "00 : 00");
    EXPECT_EQ(GameData::Diamond(), 20);

    Tap("GamePlayUIController.NextMode");
    WaitForText("01 : 40");
}

TEST_F(MazeJourney, TheOverviewShowsTheWholeMazeUntilItIsSwitchedBack) {
    Enter(1);
    Tap("MazeSpawner.UseCamera");
    Step(1);
    EXPECT_EQ(Camera::Main()->Position(), (Vec2{14.87f, 5.1f}));
    EXPECT_EQ(Camera::Main()->size, 10);

    Tap("MazeSpawner.NotUseCamera");
    Step(2);
    EXPECT_EQ(Camera::Main()->size, 5);
    EXPECT_TRUE(Camera::Main()->View().Contains(Player().Position()));
}

TEST_F(MazeJourney, FromHomeThroughPausesAndARestartBackHome) {
    GameData::IsTutorial.Set(true);
    Tap("UIManager.ShowPage:MiniGame");
    Tap("MiniGameController.SelectMode:0");
    WaitForScene("Maze_Game");
    Step(1.1);
    Press(KeyCode::Escape);
    Step(5);
    // The clock stood at 24 when Escape paused it, and five seconds later it still does.
    EXPECT_TRUE(Shows("00 : 24"));
    Press(KeyCode::Escape);
    WaitForText("00 : 22");

    Tap("GamePlayUIController.PauseGame");
    Tap("GamePlayUIController.RestartGame");
    WaitForText("00 : 25");
    WaitForText("00 : 24");

    Tap("GamePlayUIController.PauseGame");
    Tap("GamePlayUIController.GoHome");
    WaitForScene("Menu");
    // Going home out of a pause must set the time running again.
    EXPECT_EQ(State().timeScale, 1);
}

}  // namespace
}  // namespace frostrow
