#pragma once

#include <limits>

#include "bot/sight.h"

// What a practised player knows of the enemies. Speeds are in cells a second, times in seconds from now.
namespace frostrow::Autoplay {

inline constexpr float kForever = std::numeric_limits<float>::infinity();

// One that goes straight on, whatever the player does, and turns at random where it is stopped.
struct Patrol {
    Vec2 position;
    // The cell that it is on or walking into.
    Cell next;
    std::optional<Direction> heading;
    float speed;
    // It walks between these two times, and stands otherwise.
    float starts = 0;
    float stops = kForever;
    // It charges along its row and its column.
    bool watches = false;
    // Its speed once something has stopped it.
    float laterSpeed = speed;
};

// One that takes the shortest way to the player.
struct Hunter {
    enum class AtIce { Stops, BreaksBlock, BreaksRow, Jumps };

    Vec2 position;
    Cell next;
    float speed;
    // It hunts between these two times.
    float starts = 0;
    float stops = kForever;
    AtIce atIce = AtIce::Stops;
    // What a block, a row or a jump costs it.
    float pause = 0;
    // Until it starts it is a patrol, and somewhere else.
    bool disguised = false;
    // It is at work on the ice in front of it.
    bool digging = false;
};

// A shifter that is about to wake is in both lists.
struct Threats {
    Threats(const Board& board, const std::vector<Sight::Enemy>& enemies);

    std::vector<Patrol> patrols;
    std::vector<Hunter> hunters;

private:
    void AddShifter(const Figure& shifter, Cell next);
    void AddRoller(const Figure& roller, Cell next);
    void AddBurrower(const Figure& burrower, Cell next);
    void AddJumper(const Board& board, const Figure& jumper, Cell next);
    void AddBreaker(const Figure& breaker, Cell next, Hunter::AtIce atIce, float pause);
};

}  // namespace frostrow::Autoplay
