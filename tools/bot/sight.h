#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bot/board.h"
#include "play/rules/level_data.h"

namespace frostrow::Autoplay {

// Something that moves or changes, as one who has been watching it would describe it.
struct Figure {
    Vec2 position;
    // The way that it faces or, where its picture does not tell, the way that it last went.
    std::optional<Direction> heading;
    // Its animation without the facing: "di", "nhay", "lua_tat".
    std::string doing;
    // For how many seconds it has been doing that, and where it began.
    float age = 0;
    Vec2 began;
    // Since the last look.
    bool moved = false;

    // The centre of the cell that it stands on or is walking into is within half a cell of this.
    Vec2 Ahead() const { return position + (heading ? Step(*heading) * 0.49f : Vec2{}); }
};

// What is on the screen at one moment. The bot knows nothing else of a game.
struct Sight {
    struct Enemy : Figure {
        EnemyKind kind;
    };
    // A block of ice, or a fire tile.
    struct Obstacle {
        Cell cell;
        // The seconds until a block that is falling apart has gone, or until a fire burns.
        std::optional<float> changesIn;
    };

    Cell cell = 0;
    Direction facing = Direction::dir_Down;
    // The seconds that one step takes. Plans count in these beats.
    float beat = 0;
    std::optional<Vec2> partner;

    std::vector<Enemy> enemies;
    std::vector<Figure> fruits;
    std::vector<Obstacle> ice;
    std::vector<Obstacle> fires;
    // Stars, keys and items.
    std::vector<Cell> prizes;
    // The items that start a video.
    std::vector<Cell> adverts;

    int Beats(float seconds) const { return static_cast<int>(std::ceil(seconds / beat)); }
};

}  // namespace frostrow::Autoplay
