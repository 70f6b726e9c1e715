/*
 * Plays one hunter forward in time, so that a plan can be tried against it. Advance spends its
 * seconds on resting and then on walking to the centre of the cell in `next`; on arrival
 * ChooseStep picks a neighbour nearer to the prey by the terrain's distance tables. It changes its
 * mind at cell centres alone, which ChooseJump relies on when it measures from `position`.
 */
#include "bot/pursuit.h"

namespace frostrow::Autoplay {
namespace {

// In cells: a touch, and the room that a guess needs.
constexpr float kReach = 0.85f;

bool IsWithin(Vec2 offset, float reach) { return std::abs(offset.x) < reach && std::abs(offset.y) < reach; }

}  // namespace

Pursuit::Pursuit(const Hunter& hunter)
    : hunter(&hunter),
      position(hunter.position),
      next(hunter.next),
      rest(hunter.starts),
      disguised(hunter.disguised),
      digging(hunter.digging) {}

void Pursuit::Advance(const Course& course, float now, float seconds) {
    if (now > hunter->stops) return;
    for (;;) {
        // Rest and walk share one budget: with 0.3 s of rest left and 0.5 s to spend, 0.2 s go
        // into walking.
        const float rested = std::min(rest, seconds);
        rest -= rested;
        seconds -= rested;
        if (rest > 0) return;
        disguised = false;

        const Vec2 centre = course.board[next].centre;
        const float needed = Distance(position, centre) / hunter->speed;
        if (needed >= seconds) {
            position = MoveTowards(position, centre, hunter->speed * seconds);
            return;
        }
        position = centre;
        seconds -= needed;
        // Without a step the remaining seconds lapse and it stands at the centre. The next Advance
        // finds nothing left to walk and asks again, with the course that then holds.
        if (!ChooseStep(course)) return;
    }
}

bool Pursuit::Touches(Vec2 hero) const { return !disguised && IsWithin(hero - position, kReach); }

bool Pursuit::Covers(Vec2 centre) const { return !disguised && IsWithin(centre - position, 1); }

bool Pursuit::ChooseStep(const Course& course) {
    using enum Hunter::AtIce;
    const Terrain& terrain = course.terrain;
    std::optional<Cell> step = Downhill(course, terrain.StepsTo(course.prey));
    if (!step && hunter->atIce == Jumps) return ChooseJump(course);
    if (!step) step = Downhill(course, terrain.StepsThroughIceTo(course.prey));
    if (!step || (course.thawing && terrain[*step] == Terrain::Ground::Thawing)) return false;

    if (terrain.IsSolid(*step)) {
        if (hunter->atIce == Stops) return false;
        // A hunter that BreaksRow pauses before the first block of a row only, as `digging` stays
        // true from block to block; others that go through ice pause at each.
        if (!digging) rest = hunter->pause;
    }
    digging = terrain.IsSolid(*step) && hunter->atIce == BreaksRow;
    next = *step;
    return true;
}

// It gets as near as the crow flies, and then jumps; which way is chance, so the worst is assumed.
bool Pursuit::ChooseJump(const Course& course) {
    const Board& board = course.board;
    const auto gapFrom = [&](Cell cell) {
        return (board[course.prey].centre - board[cell].centre).SquaredLength();
    };
    const Cell here = next;
    for (const Direction way : kDirections) {
        const bool jumps = course.terrain.IsSolid(board.Next(here, way));
        const std::optional<Cell> landing = board.FloorAt(position + Step(way) * (jumps ? 2 : 1));
        // `next` holds the best landing so far, so the nearest wins and a tie keeps the earlier
        // direction. From (3, 3) over ice to (5, 3), with the prey at (6, 3), the squared gap
        // falls from 9 to 1.
        if (!landing || course.terrain.IsSolid(*landing) || gapFrom(*landing) >= gapFrom(next)) continue;
        next = *landing;
        rest = jumps ? hunter->pause : 0;
    }
    return next != here;
}

// Of equally short ways a hunter takes the one that first closes the wider gap.
std::optional<Cell> Pursuit::Downhill(const Course& course, const Distances& steps) const {
    using enum DirectionIce;
    const Vec2 gap = course.board[course.prey].centre - position;
    const auto [across, backAcross] =
        gap.x < 0 ? std::pair(dir_Left, dir_Right) : std::pair(dir_Right, dir_Left);
    const auto [along, backAlong] = gap.y < 0 ? std::pair(dir_Down, dir_Up) : std::pair(dir_Up, dir_Down);
    // A gap of (3, -1) gives right, down, up, left; equal gaps start across.
    const auto ways = std::abs(gap.x) >= std::abs(gap.y) ? std::array{across, along, backAlong, backAcross}
                                                         : std::array{along, across, backAcross, backAlong};
    for (const Direction way : ways) {
        const Cell neighbour = course.board.Next(next, way);
        if (steps[neighbour] < steps[next]) return neighbour;
    }
    return std::nullopt;
}

}  // namespace frostrow::Autoplay
