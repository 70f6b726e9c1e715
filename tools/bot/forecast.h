#pragma once

#include "bot/habits.h"
#include "bot/terrain.h"

namespace frostrow::Autoplay {

// What will happen in the next beats whatever the hero does: ice that clears, fires that light, and where
// the patrols may be.
class Forecast final {
public:
    struct Danger {
        // That a patrol touches one who is on the cell.
        float chance = 0;
        // The likeliest to.
        const Patrol* from = nullptr;
    };

    // The arguments must outlive it.
    Forecast(const Board& board, const Sight& sight, const Terrain& terrain,
             const std::vector<Patrol>& patrols);

    // Nothing beyond the next few seconds.
    Danger At(Cell cell, int beat) const {
        return beat < depth ? dangers[beat * board.Size() + cell] : Danger{};
    }
    // The first beat at which the cell is rid of the ice that is falling apart on it now.
    int Clears(Cell cell) const { return clears[cell]; }
    // The first beat at which its fire is deadly.
    int Lights(Cell cell) const { return lights[cell]; }

private:
    // One of the ways that a patrol may take: it is on the cell's centre at that time.
    struct Ghost {
        Cell cell;
        std::optional<Direction> heading;
        float time;
        float speed;
        float chance = 1;
    };

    void Follow(const Patrol& patrol);
    void Walk(const Patrol& patrol, Ghost ghost);
    void Turn(const Patrol& patrol, const Ghost& ghost);
    void MarkLinesOfSight(const Patrol& patrol, const Ghost& ghost);
    void Mark(const Patrol& patrol, Cell cell, float from, float until, float chance);
    bool IsOpen(Cell cell, float time) const;

    const Board& board;
    const Terrain& terrain;
    float beat;
    int depth;
    std::vector<Danger> dangers;
    std::vector<int> clears;
    std::vector<int> lights;
};

}  // namespace frostrow::Autoplay
