#pragma once

#include "bot/forecast.h"
#include "bot/pursuit.h"

namespace frostrow::Autoplay {

struct Move {
    enum class Kind { Wait, Step, Lay, Break };

    Kind kind = Kind::Wait;
    Direction way = Direction::dir_Down;
};

// Where a run of moves would leave the game.
struct Prospect {
    static constexpr std::size_t kMostHunters = 5;

    Cell cell;
    Direction facing;
    const Terrain* terrain;
    int beat = 0;
    // The beat at which the terrain's thawing ice has gone.
    int thawed = 0;
    int rowsLaid = 0;
    // The dangers so far, as the beats of detour that avoiding them would be worth.
    float risk = 0;
    std::array<Pursuit, kMostHunters> pursuits;
};

// The bot's idea of the rules: plays moves in thought, from what it sees now.
class Outlook final {
public:
    // The board and the sight must outlive it. `caution` scales the dangers that are not certain death.
    Outlook(const Board& board, const Sight& sight, float caution);

    const Prospect& Now() const { return now; }
    // Nothing for a move that is impossible or fatal.
    std::optional<Prospect> After(const Prospect& before, Move move) const;
    // Whether a row in front of the hero would put out a fire or be in an enemy's way.
    bool IsWorthLaying(const Prospect& prospect) const;

    bool IsHunted() const { return !threats.hunters.empty(); }
    float Caution() const { return caution; }
    // Whether the hero would have to smother a fire to get onto the cell soon.
    bool Burns(const Terrain& ground, Cell cell) const;

private:
    bool CanEnter(const Prospect& prospect, Cell cell) const;
    bool WorkIce(Prospect& prospect, Move move) const;
    // Lets one beat pass, in which the hero gets to that cell. False if that is its end.
    bool Pass(Prospect& prospect, Cell to) const;
    float PatrolChance(const Prospect& prospect, Cell cell, int beat) const;

    const Board& board;
    const Sight& sight;
    float caution;
    Terrain terrain;
    Threats threats;
    Forecast forecast;
    std::size_t hunters;
    Prospect now;
};

}  // namespace frostrow::Autoplay
