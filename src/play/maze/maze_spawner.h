#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/signal.h"
#include "play/maze/maze_difficulty.h"
#include "play/maze/maze_generator.h"

namespace frostrow {

// Builds a random maze below its object, opens it on the left and on the right, and runs its camera.
class MazeSpawner final : public Component {
public:
    // A maze with too short a border gets no entry and no exit.
    void CreateMap(const MazeDifficulty& difficulty);
    // Shows the whole maze, and goes back to following the runner.
    void UseCamera();
    void NotUseCamera();

    MazeGenerationAlgorithm Algorithm = MazeGenerationAlgorithm::PureRecursive;
    // Without it every build reseeds the game's shared generator.
    bool FullRandom = false;
    int RandomSeed = 12345;
    float CellWidth = 5;
    float CellHeight = 5;
    bool AddGaps = true;

    // One side of a cell. Its first child is the part that gives way to a tile.
    Template Wall;
    // What lies in the dead ends, if anything.
    Template Goal;
    Template startTile;
    Template endTile;

    Ref<Camera> mainCamera;
    Ref<Object> Runner;
    Ref<Object> Runner_Point;

    // Every wall stands, and the two openings are made.
    Signal<> built;

private:
    void Update() override;
    void PlaceCell(const MazeCell& cell, int row, int column, float endCol);
    Vec2 Open(Object& piece, const Template& tile) const;
    void SetOverview(bool on);

    // The pieces of the left and the right border, from the bottom.
    std::vector<Ref<Object>> StartCol;
    std::vector<Ref<Object>> EndCol;
    Vec2 cameraTargetMove;
    float cameraZoomMaxSize = Camera::kDefaultSize;
    bool canZoomCamera = false;
};

}  // namespace frostrow
