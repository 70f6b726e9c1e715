/*
 * Turns enemies in sight into entries of two lists: patrols, which go their own way, and hunters,
 * which make for the hero. The constructor finds the floor cell that an enemy is on or walking
 * into, then adds the entry itself or leaves it to the Add method for that kind. Those methods
 * read the animation showing and its age to tell when the enemy starts or stops moving. Forecast
 * follows the patrols, while Outlook makes pursuits of the nearest hunters.
 */
#include "bot/habits.h"

namespace frostrow::Autoplay {
namespace {

constexpr float kWalkerSpeed = 2;
constexpr float kChaserSpeed = 2;

constexpr float kShifterWalk = 2.5f;
constexpr float kShifterHunt = 5;
constexpr float kShifterWalkSeconds = 9.1f;
constexpr float kShifterWakeSeconds = 1.1f;
constexpr float kShifterHuntSeconds = 9;
constexpr float kShifterSettleSeconds = 0.9f;
// Earlier than this there is no telling where it will wake.
constexpr float kShifterWarning = 3;

constexpr float kRollerWalk = 1.5f;
constexpr float kRollerRoll = 4.5f;
constexpr float kRollerCurlSeconds = 0.2f;

constexpr float kBurrowerSpeed = 1.5f;
constexpr float kBurrowerWalkSeconds = 5.2f;
constexpr float kBurrowerRiseSeconds = 2;

constexpr float kJumperSpeed = 1.8f;
constexpr float kJumperCrouchSeconds = 0.2f;

constexpr float kBreakerSpeed = 1.5f;
constexpr float kBlockSeconds = 1.9f;
constexpr float kRowSeconds = 2.2f;

// What is left of something that takes that long.
float Rest(const Figure& figure, float seconds) { return std::max(0.0f, seconds - figure.age); }

}  // namespace

Threats::Threats(const Board& board, const std::vector<Sight::Enemy>& enemies) {
    using enum Hunter::AtIce;
    for (const Sight::Enemy& enemy : enemies) {
        std::optional<Cell> next = board.FloorAt(enemy.Ahead());
        // A jumper may be above a wall.
        if (!next && enemy.heading) next = board.FloorAt(enemy.Ahead() + Step(*enemy.heading));
        // With no floor a cell further on either, the enemy gets into neither list and the plan
        // takes no account of it.
        if (!next) continue;
        switch (enemy.kind) {
            case EnemyKind::Walker:
                patrols.push_back({enemy.position, *next, enemy.heading, kWalkerSpeed});
                break;
            case EnemyKind::Shifter: AddShifter(enemy, *next); break;
            case EnemyKind::Roller: AddRoller(enemy, *next); break;
            case EnemyKind::Burrower: AddBurrower(enemy, *next); break;
            case EnemyKind::Chaser: hunters.push_back({enemy.position, *next, kChaserSpeed}); break;
            case EnemyKind::Jumper: AddJumper(board, enemy, *next); break;
            case EnemyKind::BlockBreaker: AddBreaker(enemy, *next, BreaksBlock, kBlockSeconds); break;
            case EnemyKind::RingBreaker: AddBreaker(enemy, *next, BreaksBlock, kRowSeconds); break;
            case EnemyKind::RowBreaker: AddBreaker(enemy, *next, BreaksRow, kRowSeconds); break;
        }
    }
}

// The two entries are prepared side by side, since the animation decides which of them is kept, or
// both. While it hunts or wakes it is a hunter alone; otherwise it is a patrol, joined by a
// disguised hunter when the end of its walk is near.
void Threats::AddShifter(const Figure& shifter, Cell next) {
    Patrol patrol{shifter.position, next, shifter.heading, kShifterWalk};
    Hunter hunter{shifter.position, next, kShifterHunt};
    if (shifter.doing == "di_nhanh") {
        hunter.stops = Rest(shifter, kShifterHuntSeconds);
        return hunters.push_back(hunter);
    }
    if (shifter.doing == "bienhinh_mochoa") {
        hunter.starts = Rest(shifter, kShifterWakeSeconds);
        return hunters.push_back(hunter);
    }
    if (shifter.doing == "bienhinh_mathoa") {
        patrol.starts = Rest(shifter, kShifterSettleSeconds);
    } else if (const float wakes = Rest(shifter, kShifterWalkSeconds); wakes < kShifterWarning) {
        // It has to finish its walk and then wake before it hunts. At an age of 7.1 seconds, 2 of
        // the 9.1 are left, which is under the warning of 3, so the hunt starts in 3.1 seconds.
        hunter.starts = wakes + kShifterWakeSeconds;
        hunter.disguised = true;
        hunters.push_back(hunter);
    }
    patrols.push_back(patrol);
}

void Threats::AddRoller(const Figure& roller, Cell next) {
    Patrol patrol{roller.position, next, roller.heading, kRollerWalk};
    patrol.watches = true;
    if (roller.doing == "lan") {
        // Only the present speed is raised. laterSpeed was set to the walking speed when the
        // patrol was made, so the forecast slows the roller down at its first turn, and looks for
        // new charges only from there on.
        patrol.speed = kRollerRoll;
        patrol.starts = Rest(roller, kRollerCurlSeconds);
    }
    patrols.push_back(patrol);
}

void Threats::AddBurrower(const Figure& burrower, Cell next) {
    Patrol patrol{burrower.position, next, burrower.heading, kBurrowerSpeed};
    if (burrower.doing == "don_tho") {
        // It stops at once, so the forecast keeps it where it is for as far as it looks.
        patrol.stops = 0;
    } else if (burrower.doing == "chui_len") {
        patrol.starts = Rest(burrower, kBurrowerRiseSeconds);
        // Without a heading the forecast lets it turn at random on its cell: with four open
        // neighbours, each gets a quarter of the chance.
        patrol.heading.reset();
    } else {
        patrol.stops = Rest(burrower, kBurrowerWalkSeconds);
    }
    patrols.push_back(patrol);
}

void Threats::AddJumper(const Board& board, const Figure& jumper, Cell next) {
    Hunter hunter{jumper.position, next, kJumperSpeed};
    hunter.atIce = Hunter::AtIce::Jumps;
    hunter.pause = kJumperCrouchSeconds;
    if (jumper.doing == "nhay" && jumper.heading) {
        // A jump covers two cells and cannot be broken off, so the chase goes on from the landing
        // cell, counted from where the jump began and not from the position in mid-air. If there
        // is no floor there, the cell ahead has to do.
        hunter.next = board.FloorAt(jumper.began + Step(*jumper.heading) * 2).value_or(next);
    }
    hunters.push_back(hunter);
}

void Threats::AddBreaker(const Figure& breaker, Cell next, Hunter::AtIce atIce, float pause) {
    const bool digging = breaker.doing == "phabang";
    // One that is already digging is held up only for what is left of the pause: a block begun 0.5
    // seconds ago takes another 1.4.
    hunters.push_back({.position = breaker.position,
                       .next = next,
                       .speed = kBreakerSpeed,
                       .starts = digging ? Rest(breaker, pause) : 0,
                       .atIce = atIce,
                       .pause = pause,
                       .digging = digging});
}

}  // namespace frostrow::Autoplay
