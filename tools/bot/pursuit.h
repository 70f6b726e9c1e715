#pragma once

#include "bot/habits.h"
#include "bot/terrain.h"

namespace frostrow::Autoplay {

// A hunter as it would follow the hero along one plan.
class Pursuit final {
public:
    // What it makes of the maze for the moment.
    struct Course {
        const Board& board;
        const Terrain& terrain;
        Cell prey;
        // The terrain's thawing ice is still there.
        bool thawing;
    };

    Pursuit() = default;
    explicit Pursuit(const Hunter& hunter);

    // `now` is the time at the start of those seconds.
    void Advance(const Course& course, float now, float seconds);

    bool Touches(Vec2 hero) const;
    // Whether a row of ice would stop before that cell.
    bool Covers(Vec2 centre) const;
    // The seconds that it needs to get to the cell whose distances these are.
    float SecondsTo(const Distances& steps) const {
        return rest + static_cast<float>(steps[next]) / hunter->speed;
    }
    Cell Next() const { return next; }

private:
    // False if it has nowhere to go.
    bool ChooseStep(const Course& course);
    bool ChooseJump(const Course& course);
    std::optional<Cell> Downhill(const Course& course, const Distances& steps) const;

    const Hunter* hunter = nullptr;
    Vec2 position;
    Cell next = 0;
    // The seconds before it moves on.
    float rest = 0;
    bool disguised = false;
    bool digging = false;
};

}  // namespace frostrow::Autoplay
