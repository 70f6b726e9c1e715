/*
 * Turns a generated maze into wall objects and switches the camera between overview and play.
 * CreateMap draws the entry, generates the grid, places each cell's pieces and collects those on
 * the left and right borders by their x. It then opens one piece on each side, puts the runner at
 * the entry and emits the signal. Update sets the camera's size every frame from the state that
 * CreateMap and SetOverview leave behind.
 */
#include "play/maze/maze_spawner.h"

#include <fmt/core.h>

#include "engine/base/random.h"
#include "engine/render/canvas.h"
#include "play/maze/game_play_ui_controller.h"

namespace frostrow {
namespace {

constexpr float kGap = 0.2f;
// Fits a CellWidth of 2 without gaps: the left wall of column 0 is then at 0 - 0.5 * 2 = -1. The
// difficulties' endCol follows the same measure, with 11 * 2 + 1 = 23 for twelve columns.
constexpr float kLeftBorder = -1;
constexpr float kBorderTolerance = 0.1f;
// The rows at either end of a border that are never opened.
constexpr int kClosedRows = 2;

struct Side {
    bool MazeCell::*hasWall;
    const char* word;
    // From the cell's centre: in cells, and then in world units.
    Vec2 edge;
    Vec2 shift;
    float angle;
};

constexpr std::array<Side, 4> kSides{{
    {&MazeCell::wallRight, "right", {0.5f, 0}, {0, -0.5f}, 90},
    {&MazeCell::wallFront, "front", {0, 0.5f}, {0.49f, 0}, 0},
    {&MazeCell::wallLeft, "left", {-0.5f, 0}, {0, 0.51f}, 270},
    {&MazeCell::wallBack, "back", {0, -0.5f}, {-0.5f, 0}, 180},
}};

// The upper bound is excluded, so 6 rows give 2 or 3, and 9 rows give 2 to 6.
int DrawOpening(int rows) { return Random::Shared().Range(kClosedRows, rows - kClosedRows); }

}  // namespace

void MazeSpawner::CreateMap(const MazeDifficulty& difficulty) {
    StartCol.clear();
    EndCol.clear();
    // Before the seeding, so that a fixed maze still has a changing entry.
    const int entry = DrawOpening(difficulty.rows);
    if (!FullRandom) Random::Shared().Seed(static_cast<std::uint64_t>(RandomSeed));

    // At the origin, so that the world positions used for placing agree with the local x that the
    // borders are matched by.
    SetPosition({});
    const Maze maze = GenerateMaze(Algorithm, difficulty.rows, difficulty.columns);
    // Going row by row fills the border lists from the bottom, which makes an index in them a row.
    for (int row = 0; row < difficulty.rows; ++row) {
        for (int column = 0; column < difficulty.columns; ++column) {
            PlaceCell(maze[row][column], row, column, difficulty.endCol);
        }
    }
    cameraTargetMove = difficulty.overview;
    // Must be set before Open, which scales the tiles by it.
    cameraZoomMaxSize = difficulty.overviewSize;

    // The lists stay empty when no piece lies at a border's x, and indexing them would then fail.
    if (std::ssize(StartCol) > entry && std::ssize(EndCol) > kClosedRows) {
        const Vec2 start = Open(*StartCol[entry], startTile);
        Runner->SetPosition(start);
        Runner_Point->SetPosition(start);
        Open(*EndCol[DrawOpening(static_cast<int>(EndCol.size()))], endTile);
    }
    built.Emit();
}

void MazeSpawner::PlaceCell(const MazeCell& cell, int row, int column, float endCol) {
    const Vec2 size{CellWidth, CellHeight};
    const float gap = AddGaps ? kGap : 0;
    const Vec2 centre = Vec2{static_cast<float>(column), static_cast<float>(row)} * (size + Vec2{gap, gap});

    for (const Side& side : kSides) {
        // A wall between two cells is flagged in both, so each of them places its own piece.
        if (!(cell.*side.hasWall)) continue;
        Object& piece = Object::Instantiate(Wall, centre + side.edge * size + side.shift, &Owner());
        piece.SetRotation(side.angle);
        piece.name = fmt::format("{}-{}{}", row, column, side.word);

        const float x = piece.LocalPosition().x;
        if (x == kLeftBorder) StartCol.emplace_back(piece);
        // Measured with a tolerance, as endCol is a separate figure from the difficulty table and
        // not computed from the cells.
        if (std::abs(x - endCol) <= kBorderTolerance) EndCol.emplace_back(piece);
    }
    if (cell.isGoal && Goal) Object::Instantiate(Goal, centre, &Owner());
}

// Replaces the piece's first child with a tile at the same place and returns that place, where the
// runner is put at the entry.
Vec2 MazeSpawner::Open(Object& piece, const Template& tile) const {
    Object& door = *piece.Children().at(0);
    door.SetActive(false);
    door.Destroy();
    Object& placed = Object::Instantiate(tile, door.Position());
    placed.SetScale(placed.Scale() * cameraZoomMaxSize);
    return placed.Position();
}

void MazeSpawner::UseCamera() {
    SetOverview(true);
    mainCamera->SetPosition(cameraTargetMove);
}

void MazeSpawner::NotUseCamera() { SetOverview(false); }

// The follow controller is off exactly while the overview is on.
void MazeSpawner::SetOverview(bool on) {
    canZoomCamera = on;
    mainCamera->Owner().Get<CameraController>()->SetEnabled(!on);
}

void MazeSpawner::Update() {
    if (canZoomCamera) {
        // The overview's size is meant for a wide screen; a narrower one would cut off the entry and the
        // exit.
        constexpr float kWideAspect = Canvas::kReferenceSize.x / Canvas::kReferenceSize.y;
        // At half the wide aspect an overview size of 8 becomes 16; a wider screen keeps 8.
        mainCamera->size = cameraZoomMaxSize * std::max(1.0f, kWideAspect / Camera::Aspect());
    } else if (!GamePlayUIController::Instance().isVictory) {
        mainCamera->size = Camera::kDefaultSize;
    }
}

}  // namespace frostrow
