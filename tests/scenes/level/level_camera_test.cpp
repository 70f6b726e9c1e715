/*
 * Projects the bounds of a maze to pixels and compares them with the part of the screen that the
 * controls leave free. One camera is built per test and meets all the screen sizes in turn, so it
 * must also adapt when the size changes. Each move of the player is followed by a run of time, in
 * which the camera can settle.
 */
#include "scenes/level/level_camera.h"

#include "engine/render/screen.h"
#include "support/test_runtime.h"

namespace frostrow {
namespace {

// On each of these a unit of the page is one pixel.
constexpr std::array<Vec2, 3> kScreens{{{1920, 1440}, {1920, 1080}, {2520, 1080}}};

class LevelCameraTest : public RuntimeTest {
protected:
    void Build(int width, int height) {
        level.width = width;
        level.height = height;
        BuildLevelCamera(level).AddTarget(player);
    }

    // What neither the HUD nor the touch controls cover, give or take a pixel.
    static Rect FreePixels() { return {{329, 129}, Screen::Size() - Vec2{329, 0}}; }
    Rect MazePixels() const { return Camera::Main()->ToScreen().Apply(level.Bounds()); }

    LevelData level;
    Object& player = Object::Create("Player", CellCentre(1, 1));
};

TEST_F(LevelCameraTest, ShowsAllOfACampaignMazeAndHoldsStillOnEveryScreen) {
    Build(21, 15);
    for (const Vec2 screen : kScreens) {
        SCOPED_TRACE(screen.x / screen.y);
        Screen::SetSize(screen);
        player.SetPosition(CellCentre(1, 1));
        Run(3);
        const Rect maze = MazePixels();
        EXPECT_TRUE(FreePixels().Contains(maze.min) && FreePixels().Contains(maze.max));
        // The tighter direction decides. At 1920 by 1080 the free part is 1262 by 951, or 60
        // pixels for each of 21 columns against 63 for each of 15 rows, so the width limits; at
        // 2520 by 1080 the height does.
        EXPECT_GT(std::max(maze.Size().x / FreePixels().Size().x, maze.Size().y / FreePixels().Size().y),
                  0.94f);

        player.SetPosition(CellCentre(19, 13));
        Run(1);
        // The player has crossed to the opposite corner, yet the maze may not shift by a tenth of
        // a pixel.
        EXPECT_LT(Distance(MazePixels().min, maze.min), 0.1f);
    }
}

TEST_F(LevelCameraTest, FollowsThePlayerIntoTheCornersOfALargeMaze) {
    Build(31, 21);
    for (const Vec2 screen : kScreens) {
        SCOPED_TRACE(screen.x / screen.y);
        Screen::SetSize(screen);
        player.SetPosition(CellCentre(1, 1));
        Run(3);
        EXPECT_TRUE(FreePixels().Contains(Screen::PixelOf(player)));
        EXPECT_NEAR(MazePixels().min.x, FreePixels().min.x, 2);
        // The maze starts at the free part's left edge and runs off the screen at the right, so it
        // is not shrunk to fit.
        EXPECT_GT(MazePixels().max.x, screen.x);

        player.SetPosition(CellCentre(29, 19));
        Run(3);
        EXPECT_TRUE(FreePixels().Contains(Screen::PixelOf(player)));
        EXPECT_NEAR(MazePixels().max.x, FreePixels().max.x, 2);
    }
}

}  // namespace
}  // namespace frostrow
