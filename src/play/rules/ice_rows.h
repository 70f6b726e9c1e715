#pragma once

#include <optional>
#include <vector>

#include "engine/scene/object.h"
#include "play/rules/direction.h"
#include "play/rules/level_engine.h"

namespace frostrow {

// Builds and breaks the rows of a level, beside its manager. Any number may run at once; they meet only
// through their blocks.
class IceRows final : public Component {
public:
    explicit IceRows(LevelEngine engine) : engine(engine) {}

    // Lays blocks from that cell on until something stops the row. A changer turns it.
    void Build(Vec2 cell, DirectionIce direction) { StartSequence(CheckCIce(cell, direction)); }
    // Shatters the blocks from that cell on, and posts DestroyIceComplete for each straight stretch.
    void Break(Vec2 cell, DirectionIce direction) { StartSequence(DIce(cell, direction, {})); }

private:
    Sequence CheckCIce(Vec2 cell, DirectionIce direction);
    Sequence DIce(Vec2 cell, DirectionIce direction, std::vector<Vec2> changersPassed);

    LevelEngine engine;
};

// A tile that turns a row the way that it is rotated.
class IteamChangerDirection final : public Component {
public:
    // The way of the changer on that cell, if there is one.
    static std::optional<DirectionIce> At(Vec2 cell);
    // The rotation of a tile that points that way.
    static float AngleOf(DirectionIce direction);

    DirectionIce directionItem = DirectionIce::dir_Down;

private:
    void Start() override;
};

// Rescans the whole path graph every two seconds.
class UpdateA final : public Component {
private:
    void Start() override { StartSequence(Rescan()); }
    Sequence Rescan();
};

}  // namespace frostrow
