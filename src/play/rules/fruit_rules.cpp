/*
 * Looks up what sets the fruit kinds apart in one table, and holds the moves that the fruits
 * share. NextCell gives a moving fruit its next target or draws it a new way, ChangeHeight halts a
 * pineapple while its rig rises or sinks, and TeleportCycle runs as a sequence of its own that
 * acts through callbacks. ShowEnemiesThrough depends on the drawing order that ChangeHeight sets
 * at the end of its tween.
 */
#include "play/rules/fruit_rules.h"

#include "core/events/achievements.h"
#include "engine/physics/collider.h"
#include "engine/scene/tween.h"
#include "play/rules/layers.h"
#include "services/facade/sdk.h"

namespace frostrow::FruitRules {
namespace {

using namespace Achievements;

struct Kind {
    Gait gait;
    // Names a field of the record instead of holding a number, so each lookup reads the score as
    // it is then.
    int ApiInfor::*score;
    std::array<int, 2> achievements;
};

// In the order of FruitKind.
constexpr std::array<Kind, kFruitNames.size()> kKinds{{
    {Gait::Stands, &ApiInfor::bananaScore, {kBanana, kDailyBanana}},
    {Gait::Stands, &ApiInfor::grapesScore, {kGrapes, kDailyGrapes}},
    {Gait::Stands, &ApiInfor::waterMelonScore, {kWatermelon, kDailyWatermelon}},
    {Gait::Stands, &ApiInfor::hamiMelonScore, {kHamimelon, kDailyHamimelon}},
    {Gait::Walks, &ApiInfor::kiwiScore, {kKiwi, kDailyKiwi}},
    {Gait::Stands, &ApiInfor::orangeScore, {kOrange, kDailyOrange}},
    {Gait::Teleports, &ApiInfor::cherryScore, {kCherry, kDailyCherry}},
    {Gait::Walks, &ApiInfor::pearScore, {kPear, kDailyPear}},
    {Gait::Walks, &ApiInfor::strawberryScore, {kStrawberry, kDailyStrawberry}},
    {Gait::Hops, &ApiInfor::pineAppleWLan, {kPineApple, kDailyPineApple}},
}};

constexpr float kHeightSeconds = 0.5f;
constexpr float kTeleportRest = 4;
constexpr float kVanishSeconds = 0.7f;
constexpr float kReappearSeconds = 0.733f;

const Kind& Row(FruitKind kind) { return kKinds[static_cast<std::size_t>(kind)]; }

}  // namespace

Gait GaitOf(FruitKind kind) { return Row(kind).gait; }

int ScoreOf(FruitKind kind, LevelEngine engine) {
    // Only the score is swapped: a pineapple of the local engine keeps its own gait and
    // achievements.
    const bool scoresAsKiwi = kind == FruitKind::Pineapple && engine == LevelEngine::Local;
    return SDK::ApiInfor().*Row(scoresAsKiwi ? FruitKind::Kiwi : kind).score;
}

std::array<int, 2> AchievementsOf(FruitKind kind) { return Row(kind).achievements; }

std::optional<Vec2> NextCell(Vec2 cell, int& directionValue, Gait gait, LayerMask obstacles) {
    const std::optional<Vec2> ahead = FreeCellAhead(cell, directionValue, obstacles);
    if (!ahead) {
        // The new value serves the next call, while this one still answers none. A boxed-in fruit
        // gets kNoMove, which counts as blocked too, so it draws again on each call until a side
        // is free.
        directionValue =
            gait == Gait::Hops ? DrawFreeStepOrHop(cell, obstacles) : DrawFreeStep(cell, obstacles);
    }
    return ahead;
}

void ChangeHeight(const Component& fruit, float& speed, Rig& rig, bool rising) {
    speed = 0;
    Tween::Cancel(rig.Owner());
    // The callback holds references to the speed and the rig, so both must live until the tween
    // ends or is cancelled.
    Tween::MoveLocalY(rig.Owner(), rising ? kFlyingHeight : kGroundHeight, kHeightSeconds)
        .With(Ease::Linear)
        .OnComplete(fruit, [&speed, &rig, rising] {
            speed = kHopperSpeed;
            rig.sortingOrder = rising ? Order::kAirborne : Order::kActor;
        });
}

void ShowEnemiesThrough(Rig& rig) {
    // How far its picture reaches around the middle of its rig, in cells.
    constexpr float kPictureReach = 0.75f;
    constexpr float kSeeThrough = 0.45f;
    const bool overAnEnemy = rig.sortingOrder == Order::kAirborne &&
                             OverlapCircle(rig.Owner().Position(), kPictureReach, LayerMask{Layer::kEnemy});
    rig.tint.a = overAnEnemy ? kSeeThrough : 1;
}

Sequence TeleportCycle(Teleporter cherry) {
    for (;;) {
        const std::optional<Vec2> target = DrawFreeCell(cherry.area, cherry.obstacles);
        co_await Seconds(kTeleportRest);
        // Asked once a round, after the rest. A cherry that freezes while it vanishes still
        // reappears, and the cycle ends after the next rest.
        if (cherry.isFrozen()) co_return;
        // The rest has already passed here, so a full area is searched again every four seconds
        // and not in an endless loop without a wait.
        if (!target) continue;

        cherry.play("teleport_bienmat");
        co_await Seconds(kVanishSeconds);
        cherry.reappear(*target);
        co_await Seconds(kReappearSeconds);
        cherry.play("idle");
    }
}

}  // namespace frostrow::FruitRules
