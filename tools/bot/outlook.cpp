/*
 * Plays a single move forward from a Prospect, and gives back the prospect that follows or nothing
 * if the hero cannot make the move or dies of it. After copies the prospect and sends a step or a
 * wait through Pass, which lets one beat go by, and work on ice through WorkIce, which calls Pass
 * for each beat that the hero is held up. Pass moves the hunters along, checks fires and touches,
 * and adds to the risk that the planner counts as cost. The terrain, threats and forecast made in
 * the constructor are shared by all prospects, so whatever a plan changes has to be kept in its
 * Prospect.
 */
#include "bot/outlook.h"

#include <utility>

namespace frostrow::Autoplay {
namespace {

using Ground = Terrain::Ground;

// From the key press until the hero can move again, and until the ice has gone.
constexpr float kLaySeconds = 0.52f;
constexpr float kBreakSeconds = 0.42f;
constexpr float kBrokenSeconds = 1.4f;
constexpr float kMeltedSeconds = 2.8f;
constexpr int kMostRows = 3;

// In beats of detour.
constexpr float kDeathCost = 500;
// An advert and a row go into the risk at full cost. The costs of a close hunter and a dead end
// are the most that one hunter can add in a beat, before caution and distance in time reduce them.
constexpr float kAdvertCost = 8;
constexpr float kRowCost = 2;
constexpr float kCloseHunterCost = 8;
constexpr float kDeadEndCost = 6;
// A danger that is this far off counts half, since there is time to think again.
constexpr float kHalfLifeSeconds = 0.9f;
// A hunter that is nearer, in seconds, leaves no room for a wrong guess.
constexpr float kCloseHunter = 1.3f;
constexpr float kWallOffHunter = 5;
// A dead end is a trap while a hunter is nearer than this.
constexpr float kDeadEndHunter = 4;
// A patrol that is this likely to be on a cell stops a row there, or is worth one.
constexpr float kLikely = 0.2f;
constexpr int kWallOffPatrolBeats = 6;
constexpr int kSoonBeats = 6;

}  // namespace

// The order of the members matters: the forecast reads the terrain and the patrols, and keeps
// pointers to those patrols. The first prospect points to this object's own terrain as well, so a
// copy of an Outlook would still lean on the one it was copied from.
Outlook::Outlook(const Board& board, const Sight& sight, float caution)
    : board(board),
      sight(sight),
      caution(caution),
      terrain(board, sight),
      threats(board, sight.enemies),
      forecast(board, sight, terrain, threats.patrols),
      hunters(std::min(threats.hunters.size(), Prospect::kMostHunters)),
      now{sight.cell, sight.facing, &terrain} {
    const Distances& steps = terrain.StepsThroughIceTo(sight.cell);
    // Only the nearest hunters fit into a prospect: of seven, the two with the longest ways are
    // ignored. Pursuits past that count are never filled, hence the spans cut to `hunters`
    // elsewhere.
    std::ranges::stable_sort(threats.hunters, {}, [&](const Hunter& hunter) { return steps[hunter.next]; });
    for (std::size_t i = 0; i < hunters; ++i) now.pursuits[i] = Pursuit(threats.hunters[i]);
}

std::optional<Prospect> Outlook::After(const Prospect& before, Move move) const {
    const Cell to = move.kind == Move::Kind::Step ? board.Next(before.cell, move.way) : before.cell;
    if (to != before.cell && !CanEnter(before, to)) return std::nullopt;
    Prospect after = before;
    if (move.kind != Move::Kind::Wait) after.facing = move.way;
    const bool worksIce = move.kind == Move::Kind::Lay || move.kind == Move::Kind::Break;
    // A row goes where the hero already faces, whereas a step or a break turns the hero as part of
    // the move.
    if (move.kind == Move::Kind::Lay && move.way != before.facing) return std::nullopt;
    if (!(worksIce ? WorkIce(after, move) : Pass(after, to))) return std::nullopt;
    return after;
}

bool Outlook::IsWorthLaying(const Prospect& prospect) const {
    const Terrain& ground = *prospect.terrain;
    const Cell front = board.Next(prospect.cell, prospect.facing);
    if (prospect.rowsLaid == kMostRows || prospect.beat < prospect.thawed || ground.IsSolid(front))
        return false;
    for (Cell cell = front; !ground.IsSolid(cell); cell = board.Next(cell, prospect.facing)) {
        if (Burns(ground, cell)) return true;
    }
    for (const Pursuit& pursuit : std::span(prospect.pursuits).first(hunters)) {
        const Distances& steps = ground.StepsTo(prospect.cell);
        if (pursuit.SecondsTo(steps) > kWallOffHunter) continue;
        // The cell in front is on the hunter's way if it is nearer to the hunter than the hero is,
        // say 4 steps against 5.
        if (ground.StepsTo(front)[pursuit.Next()] < steps[pursuit.Next()]) return true;
    }
    for (int beats = 1; beats <= kWallOffPatrolBeats; ++beats) {
        if (PatrolChance(prospect, front, prospect.beat + beats) > kLikely) return true;
    }
    return false;
}

bool Outlook::Burns(const Terrain& ground, Cell cell) const {
    // Counted from the moment of the sight and not from the prospect's beat, so the answer depends
    // on terrain and cell alone. The planner relies on that when it keeps one estimate for each
    // terrain.
    return ground[cell] == Ground::Fire && forecast.Lights(cell) < kSoonBeats;
}

bool Outlook::CanEnter(const Prospect& prospect, Cell cell) const {
    const Terrain& ground = *prospect.terrain;
    // Ice that was already falling apart when seen has a beat for each cell; ice that thaws within
    // the plan shares the single beat in the prospect.
    return !ground.IsSolid(cell) && prospect.beat >= forecast.Clears(cell) &&
           (ground[cell] != Ground::Thawing || prospect.beat >= prospect.thawed);
}

bool Outlook::WorkIce(Prospect& prospect, Move move) const {
    const Terrain& ground = *prospect.terrain;
    const bool lays = move.kind == Move::Kind::Lay;
    const Cell front = board.Next(prospect.cell, move.way);
    const bool possible = lays ? CanEnter(prospect, front) : ground[front] == Ground::Ice;
    // No new work starts while ice is thawing, which is why one `thawed` beat is enough for a
    // prospect.
    if (!possible || prospect.beat < prospect.thawed) return false;

    // Kept from before the beats pass below, because the thaw is timed from the key press.
    const int pressed = prospect.beat;
    for (int beats = sight.Beats(lays ? kLaySeconds : kBreakSeconds); beats > 0; --beats) {
        if (!Pass(prospect, prospect.cell)) return false;
    }
    std::vector<Cell> row = ground.RowFrom(prospect.cell, move.way);
    const auto stopsRow = [&](Cell cell) {
        const auto covers = [&](const Pursuit& pursuit) { return pursuit.Covers(board[cell].centre); };
        return !CanEnter(prospect, cell) || PatrolChance(prospect, cell, prospect.beat) > 3 * kLikely ||
               std::ranges::any_of(std::span(prospect.pursuits).first(hunters), covers);
    };
    // The row ends before the first cell that stops it, even if later ones are free: with the
    // third of five blocked, two are laid.
    if (lays) row.erase(std::ranges::find_if(row, stopsRow), row.end());
    if (row.empty()) return false;

    // The prospect holds only the address, and the planner looks up its estimates by it, so the
    // new terrain has to stay in place throughout the search.
    prospect.terrain = &ground.After(row);
    const auto thaws = [&](Cell cell) { return (*prospect.terrain)[cell] == Ground::Thawing; };
    if (std::ranges::any_of(row, thaws))
        prospect.thawed = pressed + sight.Beats(lays ? kMeltedSeconds : kBrokenSeconds);
    if (lays) {
        ++prospect.rowsLaid;
        prospect.risk += kRowCost;
    }
    return true;
}

bool Outlook::Pass(Prospect& prospect, Cell to) const {
    const Terrain& ground = *prospect.terrain;
    const Cell from = std::exchange(prospect.cell, to);
    const float time = static_cast<float>(prospect.beat) * sight.beat;
    const bool thawing = prospect.beat++ < prospect.thawed;
    if (ground[to] == Ground::Fire && prospect.beat >= forecast.Lights(to)) return false;

    float danger = kDeathCost * PatrolChance(prospect, to, prospect.beat);
    const float half = sight.beat / 2;
    const bool deadEnd = ground.IsInDeadEnd(to);
    for (Pursuit& pursuit : std::span(prospect.pursuits).first(hunters)) {
        // The beat is played in two halves, with the hero first midway between the cells and then
        // on the new one. Checked only at the end, a hunter and a hero who swap cells would pass
        // through each other.
        pursuit.Advance({board, ground, from, thawing}, time, half);
        if (pursuit.Touches((board[from].centre + board[to].centre) / 2)) return false;
        pursuit.Advance({board, ground, to, thawing}, time + half, half);
        if (pursuit.Touches(board[to].centre)) return false;
        const float seconds = pursuit.SecondsTo(ground.StepsThroughIceTo(to));
        // Measured over open ground, so ice in between lowers this cost, while the dead end below
        // counts the way through ice. A hunter 0.65 seconds away adds half of the 8.
        danger += kCloseHunterCost * std::max(0.0f, 1 - pursuit.SecondsTo(ground.StepsTo(to)) / kCloseHunter);
        if (deadEnd) danger += kDeadEndCost * std::max(0.0f, 1 - seconds / kDeadEndHunter);
    }
    // A chance of 0.1 makes a danger of 50; at 1.8 seconds from now, two half-lives, 12.5 of it is
    // left before caution scales it.
    if (danger > 0) prospect.risk += caution * danger * std::exp2(-time / kHalfLifeSeconds);
    if (std::ranges::count(sight.adverts, to) > 0) prospect.risk += kAdvertCost;
    return true;
}

float Outlook::PatrolChance(const Prospect& prospect, Cell cell, int beat) const {
    const auto [chance, patrol] = forecast.At(cell, beat);
    if (!patrol || prospect.rowsLaid == 0) return chance;
    // The forecast knows nothing of the plan's own rows.
    const int steps = prospect.terrain->StepsTo(cell)[patrol->next];
    const bool detoured = steps > terrain.StepsTo(cell)[patrol->next];
    // The patrol is ruled out only if the plan's rows lengthen its way beyond what it can walk by
    // then, with a cell to spare. At speed 2 and after 1.5 seconds that is 4 cells, so a detour of
    // 6 steps rules it out and one of 4 does not.
    return detoured && static_cast<float>(steps) > patrol->speed * sight.beat * static_cast<float>(beat) + 1
               ? 0
               : chance;
}

}  // namespace frostrow::Autoplay
