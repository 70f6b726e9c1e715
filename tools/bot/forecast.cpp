#include "bot/forecast.h"

namespace frostrow::Autoplay {
namespace {

constexpr float kForecastSeconds = 5;
// In cells from a centre: a touch, and a little more.
constexpr float kReach = 0.72f;
constexpr float kNegligibleChance = 0.02f;
// Leaves the time to get off a fire, and for not having seen when it began to flicker.
constexpr float kFireMargin = 0.5f;
// A roller charges only if the hero is in line at the right moment, and there may be time to step aside.
constexpr std::array kChargeChances{0.6f, 0.5f, 0.2f, 0.08f, 0.04f, 0.02f, 0.02f, 0.02f};

}  // namespace

Forecast::Forecast(const Board& board, const Sight& sight, const Terrain& terrain,
                   const std::vector<Patrol>& patrols)
    : board(board),
      terrain(terrain),
      beat(sight.beat),
      depth(patrols.empty() ? 0 : sight.Beats(kForecastSeconds)),
      dangers(depth * board.Size()),
      clears(board.Size()),
      lights(board.Size()) {
    for (const Sight::Obstacle& block : sight.ice) {
        if (block.changesIn) clears[block.cell] = std::max(1, sight.Beats(*block.changesIn));
    }
    for (const Sight::Obstacle& fire : sight.fires)
        lights[fire.cell] = sight.Beats(*fire.changesIn - kFireMargin);
    for (const Patrol& patrol : patrols) Follow(patrol);
}

void Forecast::Follow(const Patrol& patrol) {
    const Vec2 gap = board[patrol.next].centre - patrol.position;
    const float arrives = patrol.starts + gap.Length() / patrol.speed;
    const bool stays = patrol.stops <= arrives;
    if (gap.Length() > 1 - kReach) {
        if (const auto behind = board.FloorAt(board[patrol.next].centre - gap / gap.Length()))
            Mark(patrol, *behind, 0, stays ? kForecastSeconds : arrives - (1 - kReach) / patrol.speed, 1);
    }
    if (gap.Length() < kReach) Mark(patrol, patrol.next, 0, arrives, 1);
    Walk(patrol, {patrol.next, patrol.heading, arrives, patrol.speed});
}

void Forecast::Walk(const Patrol& patrol, Ghost ghost) {
    for (; ghost.time < kForecastSeconds; ghost.time += 1 / ghost.speed) {
        const float near = kReach / ghost.speed;
        const bool stays = ghost.time + near > patrol.stops;
        Mark(patrol, ghost.cell, ghost.time - near, stays ? kForecastSeconds : ghost.time + near,
             ghost.chance);
        if (ghost.time > patrol.stops) return;
        if (patrol.watches && ghost.speed == patrol.laterSpeed) MarkLinesOfSight(patrol, ghost);
        if (!ghost.heading || !IsOpen(board.Next(ghost.cell, *ghost.heading), ghost.time))
            return Turn(patrol, ghost);
        ghost.cell = board.Next(ghost.cell, *ghost.heading);
    }
}

void Forecast::Turn(const Patrol& patrol, const Ghost& ghost) {
    const auto isOpen = [&](Direction way) { return IsOpen(board.Next(ghost.cell, way), ghost.time); };
    const auto choices = std::ranges::count_if(kDirections, isOpen);
    const float speed = patrol.laterSpeed;
    if (choices == 0) return Walk(patrol, {ghost.cell, std::nullopt, ghost.time + beat, speed, ghost.chance});

    const float chance = ghost.chance / static_cast<float>(choices);
    if (chance < kNegligibleChance) return;
    for (const Direction way : kDirections) {
        if (isOpen(way))
            Walk(patrol, {board.Next(ghost.cell, way), way, ghost.time + 1 / speed, speed, chance});
    }
}

void Forecast::MarkLinesOfSight(const Patrol& patrol, const Ghost& ghost) {
    // It looks out from a cell for as long as it is walking into it, and starts a charge from its centre.
    const float sets = ghost.time - 1 / ghost.speed;
    Mark(patrol, ghost.cell, sets, ghost.time, ghost.chance * kChargeChances.front());
    for (const Direction way : kDirections) {
        Cell cell = ghost.cell;
        for (const float chance : kChargeChances) {
            cell = board.Next(cell, way);
            if (!IsOpen(cell, ghost.time)) break;
            Mark(patrol, cell, sets, ghost.time, ghost.chance * chance);
        }
    }
}

// The hero counts as on a cell from half a beat before its centre until half a beat after.
void Forecast::Mark(const Patrol& patrol, Cell cell, float from, float until, float chance) {
    const auto beatAt = [this](float time) { return static_cast<int>(std::floor(time / beat + 0.5f)); };
    const int last = std::min(depth - 1, beatAt(until));
    for (int at = std::max(0, beatAt(from)); at <= last; ++at) {
        Danger& danger = dangers[at * board.Size() + cell];
        if (chance > danger.chance) danger = {chance, &patrol};
    }
}

bool Forecast::IsOpen(Cell cell, float time) const {
    // A cell clears somewhere in the beat before the one that is sure.
    return !terrain.IsSolid(cell) && static_cast<float>(clears[cell]) - 0.5f <= time / beat;
}

}  // namespace frostrow::Autoplay
