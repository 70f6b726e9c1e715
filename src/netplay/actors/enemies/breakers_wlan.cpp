/*
 * Drives three enemies that break ice, with decisions made on the server alone. Enemy3WLan picks
 * one block beside it and breaks it in step with its animation, Enemy6Wlan leaps and clears what
 * is around it, and Enemy11WLan rams the cell ahead. They share the follower that leads them to a
 * player, and leave its target alone while moveRandom is set.
 */
#include "netplay/actors/enemies/breakers_wlan.h"

#include "core/data/game_data.h"
#include "engine/scene/log.h"
#include "netplay/level/level_manager_base.h"
#include "play/rules/enemy/ice_breaking.h"
#include "play/rules/grid.h"
#include "play/rules/ice.h"

namespace frostrow::WLanKorvel {
namespace {

// The block breaker's answers when it picks no side.
constexpr int kNothingAround = -1;
constexpr int kOnItsPrey = -2;
constexpr int kOnlyWalls = -3;
constexpr float kPeckRecovery = 1.7f;
// The ring breaker leaps, and comes down on the ice.
constexpr float kRingStage = 0.6f;
constexpr float kRamSeconds = 1.1f;

}  // namespace

void Enemy3WLan::Start() {
    if (!IsServer()) return;
    StartFollowing();
    Chase();
    // Read after Chase, so that it holds the destination just chosen; SetMove3 compares the
    // position with it to tell an arrival from a blocked way.
    oldTarget = follower->Destination();
    StartSequence(ActionMove());
    Log::Debug("({}, {})", Position().x, Position().y);
}

void Enemy3WLan::Update() {
    if (!IsServer()) return;
    ScanOnce();
    if (action != ActionEnemy::move) return;
    SetMove3();
    AnimEnemy();
}

// While walking, it keeps renewing the target and clears isFind. Once it stands, reaching the old
// target starts a new chase, and stopping short of it starts one search for ice. With isFind set,
// later frames do not search again but only renew the chase.
void Enemy3WLan::SetMove3() {
    if (!IsStanding()) {
        isFind = false;
        SetDirectiomAstar();
        Chase();
        oldTarget = follower->Destination();
        return;
    }

    Log::Debug("this:({}, {}) oldtar:({}, {})", Position().x, Position().y, oldTarget.x, oldTarget.y);
    if (IsAt(oldTarget)) {
        Log::Debug("do1");
        Chase();
        isFind = false;
    } else if (!isFind) {
        Log::Debug("do2");
        isFind = true;
        FindActionDestroy();
    } else if (!moveRandom) {
        Log::Debug("do3: point({}, {}) play:({}, {})", Marker().x, Marker().y, Position().x, Position().y);
        Log::Debug("ai:({}, {})", follower->Destination().x, follower->Destination().y);
        Chase();
    }
}

void Enemy3WLan::FindActionDestroy() {
    const int side = FindIceDirect();
    Log::Debug("{}", side);
    // Positive answers are sides. Having nothing around or standing on the prey both lead back to
    // the chase, with isFind cleared so that the next stop searches anew. Only walls call for
    // wandering off.
    if (side > 0) {
        TurnTo(DirectionOf(side));
        DestroyIce2(Marker());
    } else if (side != kOnlyWalls) {
        isFind = false;
        Chase();
    } else if (!moveRandom) {
        StartSequence(WanderOff());
    }
}

int Enemy3WLan::FindIceDirect() {
    std::vector<Direction> checkHaveIce;
    for (const Direction side : kDirections) {
        if (!Probe(Position() + Step(side), whatStopsMovement)) continue;
        Log::Debug("treu:{}", StepValue(side));
        checkHaveIce.push_back(side);
    }
    if (checkHaveIce.empty()) return IsBesideWall(Position(), wall) ? kOnlyWalls : kNothingAround;

    oldTarget = follower->Destination();
    const Vec2 prey = PreyPosition();
    Log::Debug("enemy:({}, {}) play:({}, {})", Position().x, Position().y, prey.x, prey.y);
    if (IsAt(prey)) return kOnItsPrey;
    const std::array<Direction, 4> preferred = SidesToward(prey);
    // The preferred sides cover all four directions and at least one has ice, so a match is always
    // found and the end is never read.
    return StepValue(*std::ranges::find_first_of(preferred, checkHaveIce));
}

// Orders the sides from most to least useful. A gap of (3, -2) gives right, down, up, left; a gap
// of (0, 5) gives up, right, left, down. A prey on the same height counts as below.
std::array<Direction, 4> Enemy3WLan::SidesToward(Vec2 prey) const {
    using enum DirectionIce;
    const Vec2 gap = prey - Position();
    const auto [nearer, farther] = gap.y <= 0 ? std::pair(dir_Down, dir_Up) : std::pair(dir_Up, dir_Down);
    if (std::abs(gap.x) <= delta) return {nearer, dir_Right, dir_Left, farther};
    if (gap.x > 0) return {dir_Right, nearer, farther, dir_Left};
    return {dir_Left, nearer, farther, dir_Right};
}

bool Enemy3WLan::IsAt(Vec2 point) const {
    const Vec2 gap = point - Position();
    return std::abs(gap.x) < delta && std::abs(gap.y) < delta;
}

Sequence Enemy3WLan::WanderOff() {
    co_await RandomMove();
    // Cleared only after the walk, so that no second search starts during it.
    isFind = false;
    Chase();
}

void Enemy3WLan::DestroyIce2(Vec2 cell) {
    if (GameData::CheckPlayMode1Player()) {
        DestroyInClient(cell.x, cell.y);
    } else {
        RpcDestroySync(cell.x, cell.y);
    }
}

void Enemy3WLan::DestroyInClient(float x, float y) {
    Log::Debug("des1");
    // Forgets the last cell first, so that a late animation event cannot strike it when this
    // attempt finds no ice.
    iceCell.reset();
    if (!Probe({x, y}, whatStopsMovement)) {
        Log::Debug("des3");
        isScan = false;
        return;
    }
    Log::Debug("des 2");
    iceCell = Vec2{x, y};
    BeginBreaking();
    Log::Debug("des4");
    AnimDestroyIce();
}

void Enemy3WLan::EventSkeletonStart(const std::string& name) {
    if (name == "break") {
        Log::Debug("des5");
        // Looks the block up again, because it may have gone since the peck began. If so, the
        // recovery starts without a blow.
        Ice* block = iceCell ? Ice::Of(Probe(*iceCell, whatStopsMovement)) : nullptr;
        if (!block) return CheckMoveOke();
        if (!block->IsLeaving()) block->BreakIce();
    } else if (name == "break_ice") {
        Log::Debug("des6");
        if (iceCell) ShatterIceAt(*iceCell, whatStopsMovement);
        CheckMoveOke();
    }
}

void Enemy3WLan::CheckMoveOke() {
    Log::Debug("Cefgd");
    // The enemy rests 1.7 s before it may walk, gets its speed back and can scan again.
    After(kPeckRecovery, [this] {
        action = ActionEnemy::move;
        follower->speed = speed;
        isScan = false;
    });
}

void Enemy3WLan::PlayerRevive() {
    EnemyBaseWLan::PlayerRevive();
    follower->speed = speed;
    ResumeFollowing();
}

void Enemy6Wlan::Start() {
    if (!IsServer()) return;
    StartFollowing();
    StartSequence(ActionMove());
}

void Enemy6Wlan::Update() {
    if (!IsServer()) return;
    ScanOnce();
    // During a random walk the follower keeps its target. Otherwise it takes the nearest living
    // player, and strays when there is none.
    if (!moveRandom) {
        follower->SetTarget(NearestLivePlayerOrWander());
        if (!follower->Target()) Stray();
    }
    SetDirectiomAstar();
    // Requires the move action as well as standing still, so a leap starts only out of walking.
    if (IsStanding() && action == ActionEnemy::move) StartSequence(Enemy6DestroyIce());
    AnimEnemy();
}

Sequence Enemy6Wlan::Enemy6DestroyIce() {
    BeginBreaking();
    co_await Seconds(kRingStage);
    // Drawn in the airborne order from 0.6 s to 1.2 s, then put back before the ice check goes out
    // on landing.
    skelectionAnimation->sortingOrder = Order::kAirborne;
    co_await Seconds(kRingStage);
    skelectionAnimation->sortingOrder = Order::kActor;
    RpcSetActiveCheck();
}

void Enemy6Wlan::PlayerRevive() {
    EnemyBaseWLan::PlayerRevive();
    ResumeFollowing();
}

void Enemy11WLan::Start() {
    if (!IsServer()) return;
    StartFollowing();
    Chase();
    StartSequence(ActionMove());
}

void Enemy11WLan::Update() {
    if (!IsServer()) return;
    ScanOnce();
    SetMove();
    AnimEnemy();
    if (!moveRandom) Chase();
}

void Enemy11WLan::SetMove() {
    StepAsBreaker(
        *this, [this] { DestoyIce(); }, [this] { FindIce(); });
}

void Enemy11WLan::FindIce() {
    const int side = TurnToIce(*this, wall);
    Log::Debug("{}", side);
    // Called for its effect on the wandering; the target that it returns is not needed, as Update
    // chases afterwards.
    if (side == kOpenGround) NearestLivePlayerOrWander();
}

void Enemy11WLan::DestoyIce() {
    BeginBreaking();
    // Copies the cell and direction now, so turning during the 1.1 s does not change which ice
    // breaks.
    After(kRamSeconds, [cell = Marker(), way = direction] {
        LevelManagerBase::Current().RpcDestroyIce(cell.x, cell.y, way);
    });
}

void Enemy11WLan::PlayerRevive() {
    EnemyBaseWLan::PlayerRevive();
    // Restores the fixed breaker speed, where Enemy3WLan restores its own speed field.
    follower->speed = kBreakerSpeed;
    ResumeFollowing();
}

}  // namespace frostrow::WLanKorvel
