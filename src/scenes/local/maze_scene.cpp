/*
 * Builds the random maze: a spawner and its runner, the camera, the HUD and the panels for pause
 * and victory. The chosen difficulty picks the size, the look and the generator. The spawner lays
 * out bare wall colliders, and its `built` signal then has FinishBoard probe for them and draw the
 * board to match. GamePlayUIController sits on the canvas and receives the labels, the panels and
 * most of the clicks, while the camera buttons talk to the spawner directly.
 */
#include "scenes/local/maze_scene.h"

#include "core/data/game_data.h"
#include "play/maze/game_play_ui_controller.h"
#include "play/maze/maze_pieces.h"
#include "scenes/level/board.h"
#include "scenes/level/fixtures.h"
#include "scenes/local/local_level.h"

namespace frostrow {

using namespace Kit;

namespace {

using enum MazeGenerationAlgorithm;

// By difficulty. Each maze draws one of its generators: the bushy ones are easy, the winding ones hard.
struct Look {
    Theme theme;
    // One of the four entries is picked, so a repeated generator is more likely: RandomTree fills
    // two of the four in the first row.
    std::array<MazeGenerationAlgorithm, 4> generators;
};
// The rows are matched to kMazeDifficulties by index. The array takes its length from there, and a
// row left out would be filled with zero values without an error.
constexpr std::array<Look, kMazeDifficulties.size()> kLooks{{
    {Theme::Meadow, {RandomTree, RandomTree, RecursiveDivision, OldestTree}},
    {Theme::Village, {RandomTree, RecursiveDivision, RecursiveTree, PureRecursive}},
    {Theme::Castle, {RecursiveDivision, RecursiveTree, PureRecursive, PureRecursive}},
}};

// A cell of the maze is one block of floor and one of wall. The first floor is centred on the origin.
constexpr float kCellSize = 2;
constexpr Vec2 kLowerLeft{-1.5f, -1.5f};
constexpr Vec2 kBlockBox{0.8f, 0.8f};
// In blocks: how far the camera looks beyond the maze, so that the pad and the HUD hide none of it.
constexpr Vec2 kViewMargin{3.4f, 1.5f};

// The blocks of a maze, none of them a wall yet.
LevelData BlankBoard(const MazeDifficulty& difficulty, Theme theme) {
    // Floors and walls alternate and a wall closes the far end: 5 columns take 2 * 5 + 1 = 11
    // blocks. The walls stay empty because they are known only after generation.
    return {.theme = theme, .width = 2 * difficulty.columns + 1, .height = 2 * difficulty.rows + 1};
}

void AddWallBlock(Object& block, Vec2 box) {
    block.tag = Tag::kWall;
    // FinishBoard probes this layer, so a wall without it would block the way but never be drawn.
    block.layer = Layer::kWall;
    block.Add<Collider>(box, Collider::Kind::Scenery);
}

// The middle of the side, then one of its corners.
void FurnishWall(Object& piece) {
    // The two blocks are one unit apart, and together they cover the two-block side of a cell.
    for (const float x : {0.5f, -0.5f}) AddWallBlock(piece.AddChild("Block", {x, 0}), kBlockBox);
}

// The spawner scales a tile by the size of the overview, which `scale` undoes.
Template Tile(const std::string& picture, bool isEndTile, float scale) {
    // The tile is furnished later, when the spawner makes it, so the lambda copies its values; the
    // arguments of Tile are gone by then. With an overview size of 2 the scale is 0.5, and the two
    // cancel out.
    return [=](Object& tile) {
        DressAsFloorTile(tile, picture);
        tile.SetScale(scale);
        tile.Add<Collider>(Vec2{0.2f, 0.2f});
        tile.Add<Point>(isEndTile);
    };
}

// Shows the walls that probes find, and closes the two openings from outside.
void FinishBoard(LevelData board) {
    // Walls are appended row by row from the lower left, so block (column, row) has the index row
    // * width + column. The board must come in with no walls, and the colliders must already
    // exist.
    for (int row = 0; row < board.height; ++row) {
        for (int column = 0; column < board.width; ++column) {
            board.walls.push_back(Probe(kLowerLeft + CellCentre(column, row), {Layer::kWall}) != nullptr);
        }
    }
    BuildBoardPictures(board).SetPosition(kLowerLeft);

    const Vec2 size = board.Bounds().Size();
    // Each fence is centred half a block outside the board and is as high as the board. For a
    // width of 11 they stand at -0.5 and 11.5, counted from the left edge, so they block the
    // openings without becoming part of the picture.
    for (const float x : {-0.5f, size.x + 0.5f}) {
        AddWallBlock(Object::Create("Fence", kLowerLeft + Vec2{x, size.y / 2}), {kBlockBox.x, size.y});
    }
}

Camera& BuildCamera(Object& runner, const LevelData& board) {
    Object& object = Object::Create("Main Camera");
    Camera& camera = object.Add<Camera>();
    camera.background = Colour("navy");
    camera.patient = true;
    auto& controller = object.Add<CameraController>();
    // The margin is added on each side. A board of 11 by 11 gives bounds from (-4.9, -3) to (12.9,
    // 11).
    controller.bounds = Rect{kLowerLeft - kViewMargin, kLowerLeft + board.Bounds().Size() + kViewMargin};
    controller.AddTarget(runner);
    return camera;
}

MazeSpawner& BuildSpawner() {
    const MazeDifficulty& difficulty = kMazeDifficulties[MazeDifficulty::Chosen()];
    // The same index reads both tables, so size and look belong to one difficulty.
    const Look& look = kLooks[MazeDifficulty::Chosen()];
    const LevelData board = BlankBoard(difficulty, look.theme);

    Tundrel::CharacterMovement& runner = BuildCharacter(difficulty.overview * Vec2{0, 1});
    runner.skelectionAnimation->SetSkin(std::to_string(GameData::SkinSelected()));

    auto& spawner = Object::Create("MazeSpawner").Add<MazeSpawner>();
    spawner.Algorithm = Random::Shared().Pick(look.generators);
    spawner.FullRandom = true;
    // This has to stay two blocks, one floor and one wall, or the probes in FinishBoard would miss
    // the walls.
    spawner.CellWidth = spawner.CellHeight = kCellSize;
    spawner.AddGaps = false;
    spawner.Wall = FurnishWall;
    spawner.Goal = [](Object& banana) { AddFruit<BananaMaze>(banana, FruitKind::Banana); };
    spawner.startTile = Tile("tile/entry", false, 1 / difficulty.overviewSize);
    spawner.endTile = Tile("tile/exit", true, 1 / difficulty.overviewSize);
    spawner.Runner = runner.Owner();
    // The spawner gets the move point as well as the runner, since the character keeps it as a
    // separate object.
    spawner.Runner_Point = runner.movePoint;
    spawner.mainCamera = BuildCamera(runner.Owner(), board);
    // The board is copied into the handler because the local one is gone when the signal comes.
    // FinishBoard takes it by value, so its walls don't pile up in the stored copy.
    spawner.built.Connect(spawner, [board] { FinishBoard(board); });
    return spawner;
}

// Two buttons on one spot, each of which gives way to the other.
void AddCameraButtons(Object& hud, MazeSpawner& spawner) {
    constexpr Place kPlace = TopRight(-215, -76, 110, 110);
    Button& overview = Clicks(AddIconButton(hud, "icon/map", kPlace)).Calls<&MazeSpawner::UseCamera>(spawner);
    Button& follow = Clicks(AddIconButton(hud, "icon/person", kPlace, Tone::Gold))
                         .Calls<&MazeSpawner::NotUseCamera>(spawner);
    // The button on view offers the other camera: while the runner is followed, the overview
    // button is on. The lambda refers to the two buttons and is copied into both handlers.
    const auto show = [&overview, &follow](bool following) {
        overview.Owner().SetActive(following);
        follow.Owner().SetActive(!following);
    };
    // The scene starts out following the runner.
    show(true);
    KeepSceneryClearOf(overview.Owner());
    KeepSceneryClearOf(follow.Owner());
    // This is a second handler on the same button; the first switches the camera, this one swaps
    // the buttons.
    overview.OnClick("", hud, [show] { show(false); });
    follow.OnClick("", hud, [show] { show(true); });
}

void AddHud(Object& hud, GamePlayUIController& game, MazeSpawner& spawner) {
    const Pad pad = BuildPad(hud);
    // The runner is read from the spawner, so BuildSpawner must have set it before the HUD is
    // built.
    AddControlSet(hud, pad, *spawner.Runner->Get<Tundrel::CharacterMovement>());
    // The maze binds no handlers to the three action buttons, so it hides them and keeps just the
    // movement controls.
    for (Button* action : {&pad.ice, &pad.shield, &pad.speed}) action->Owner().SetActive(false);

    game.timeText = AddCounter(hud, "icon/clock", Top(0, -66, 320, 80));
    game.fruitCountText = AddCounter(hud, "fruit/banana", TopLeft(160, -66, 210, 80));
    AddCameraButtons(hud, spawner);
    Button& replay = Clicks(AddIconButton(hud, "icon/refresh", TopRight(-345, -76, 110, 110)))
                         .Calls<&GamePlayUIController::Replay>(game);
    Button& pause = Clicks(AnswersEscape(AddIconButton(hud, "icon/pause", TopRight(-85, -76, 110, 110))))
                        .Calls<&GamePlayUIController::PauseGame>(game);
    // The two labels lie inside their counters, so their parents are listed to cover the icons as
    // well.
    for (Object* widget : {game.timeText->Owner().Parent(), game.fruitCountText->Owner().Parent(),
                           &replay.Owner(), &pause.Owner()})
        KeepSceneryClearOf(*widget);
}

void AddPausePanel(Object& canvas, GamePlayUIController& game) {
    const auto [page, panel] = AddOverlay(canvas, Term{"maze.paused"}, {760, 640});
    game.pausePanel = page;
    // Escape continues the game from here, while in the HUD it answers the pause button.
    Clicks(AnswersEscape(
               AddButton(panel, Term{"maze.continue"}, At(0, 125, 540, 120), Tone::Green, "icon/play")))
        .Calls<&GamePlayUIController::ContinueGame>(game);
    Clicks(AddButton(panel, Term{"maze.another"}, At(0, -25, 540, 120), Tone::Blue, "icon/restart"))
        .Calls<&GamePlayUIController::RestartGame>(game);
    Clicks(AddButton(panel, Term{"maze.home"}, At(0, -175, 540, 120), Tone::Red, "icon/home"))
        .Calls<&GamePlayUIController::GoHome>(game);
}

Label& AddResult(Object& panel, const std::string& icon, const std::string& term, float y) {
    Image& card = AddPicture(panel, "ui/card", At(175, y, 560, 124));
    AddPicture(card, icon, Left(76, 2, 88, 88));
    AddText(card, Term{term}, Left(232, 2, 200, 60), Prose(34, Align::Left));
    // The right-hand label is returned empty for the controller to fill; icon and caption stay as
    // they are.
    return AddText(card, "", Right(-130, 2, 200, 70), Ink(50, Align::Right));
}

void AddVictoryPanel(Object& canvas, GamePlayUIController& game) {
    const auto [page, panel] = AddOverlay(canvas, Term{"maze.won"}, {1060, 680}, Tone::Gold);
    game.victoryPanel = page;
    // The rays are added before the figure so that they turn behind it.
    Image& rays = AddPicture(panel, "ui/rays", At(-295, 65, 400, 400));
    rays.color = Colour("yellow");
    Spin(rays, 14);
    AddRig(panel, "hero", "win", At(-295, 40), 1.9f).SetSkin(std::to_string(GameData::SkinSelected()));
    game.timeTextWin = AddResult(panel, "icon/clock", "maze.time_left", 135);
    // The cards are 145 apart and 124 high, which leaves 21 between them.
    game.textCoinWin = AddResult(panel, "icon/coin", "maze.reward", -10);

    Clicks(
        AnswersEscape(AddButton(panel, Term{"maze.home"}, At(-265, -205, 380, 120), Tone::Blue, "icon/home")))
        .Calls<&GamePlayUIController::GoHome>(game);
    Clicks(AddButton(panel, Term{"maze.another"}, At(205, -205, 500, 120), Tone::Green, "icon/play"))
        .Calls<&GamePlayUIController::NextMode>(game);
}

}  // namespace

void BuildMazeScene() {
    // The spawner comes first because LevelController and the HUD both take it.
    MazeSpawner& spawner = BuildSpawner();
    Object::Create("LevelController").Add<LevelController>().mazeSpawner = spawner;

    Object& canvas = AddCanvas("Maze");
    auto& game = canvas.Add<GamePlayUIController>();
    // The Pages object lasts for this line only; the page it adds is kept by the canvas.
    AddHud(Pages(canvas, /*showBanner=*/false).AddDefault("GamePlay"), game, spawner);
    AddPausePanel(canvas, game);
    AddVictoryPanel(canvas, game);
}

}  // namespace frostrow
