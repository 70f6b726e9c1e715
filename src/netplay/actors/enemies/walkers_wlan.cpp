/*
 * Moves the enemies that walk cell by cell behind a marker, with their special forms. The server
 * pushes the marker on when the enemy has reached it, or draws a new direction when the way is
 * blocked. The shifter and the burrower reuse this walk and alternate it with other states in
 * endless timed sequences, while the roller has its own version and leaves it to charge. The fire
 * tile only redirects its animations through the server.
 */
#include "netplay/actors/enemies/walkers_wlan.h"

#include "core/events/event_dispatcher.h"
#include "netplay/actors/character_movement_wlan.h"
#include "play/rules/layers.h"

namespace frostrow::WLanKorvel {
namespace {

constexpr float kShifterWalkSpeed = 2.5f;
constexpr float kShifterHuntSpeed = 5;
constexpr float kShifterRetreatSeconds = 2;
constexpr float kSinkSeconds = 2.3f;
constexpr float kCurlSeconds = 0.3f;

// To the nearer of a player's row and column.
float DistanceToLine(Vec2 offset) { return std::min(std::abs(offset.x), std::abs(offset.y)); }

}  // namespace

void Enemy1WLan::Start() {
    // The marker has to exist first: SendMarker reads its position, and OnChangePoint passes over
    // a copy that has none.
    CreatePoin();
    SendMarker();
    directionValue = FindDirection();
}

void Enemy1WLan::Update() {
    if (IsServer()) {
        MoveRandom();
        SetDirection();
        ShowWalkOrWait();
    }
    // Outside the server test, since the guests walk too; only the choice of the next cell is the
    // server's.
    ApproachMarker(speed);
}

void Enemy1WLan::MoveRandom() {
    if (!IsOnMarker()) return;
    if (TryStep(directionValue)) {
        SendMarker();
    } else {
        // A blocked way costs a frame: the new direction is first tried in the next call.
        directionValue = FindDirection();
    }
}

void Enemy4WLan::OnEnable() {
    Enemy1WLan::OnEnable();
    // Destroyed ice can change the ways through the level, so the chase is started again at once.
    Listen(*this, EventID::DestroyIceComplete, &Enemy4WLan::FindPlayer);
}

void Enemy4WLan::Start() {
    // The guests skip the walker's start as well, so it makes no marker for them.
    if (!IsServer()) return;
    Enemy1WLan::Start();
    StartSequence(TimeFindPlayerEnemy4(Shift::kFormSeconds));
}

void Enemy4WLan::Update() {
    if (!IsServer()) return;
    ScanOnce();
    SetDirection();
    if (shift.IsChanging()) return;

    if (shift.IsHunter()) {
        if (shift.SetAnim()) Stray();
    } else {
        ApproachMarker(speed);
        MoveRandom();
        shift.ShowWalker();
    }
}

Sequence Enemy4WLan::TimeFindPlayerEnemy4(float time) {
    // A full round takes twice `time`: with 5 seconds, it turns hunter at 5, walker at 10 and
    // hunter again at 15.
    for (;;) {
        co_await Seconds(time);
        shift.IntoHunter();
        co_await Seconds(time);
        shift.IntoWalker();
        SendMarker();
    }
}

void Enemy4WLan::Animation_Complete() {
    shift.Release(kShifterWalkSpeed, kShifterHuntSpeed);
    FindPlayer();
}

void Enemy4WLan::OnTriggerEnter(Collider& other) {
    if (IsServer() && other.HasTag(Tag::kPlayer)) {
        // After touching a player it strays for two seconds, then takes up the chase again.
        Stray();
        After(kShifterRetreatSeconds, [this] { FindPlayer(); });
    }
    Enemy1WLan::OnTriggerEnter(other);
}

void Enemy4WLan::FindPlayer() {
    if (IsServer()) Chase();
}

void Enemy9WLan::Start() {
    Enemy1WLan::Start();
    action = ActionEnemy::move;
    if (IsServer()) StartSequence(NewTranform());
}

void Enemy9WLan::Update() {
    if (IsServer()) MoveEnemy9();
    ApproachMarker(speed);
}

void Enemy9WLan::MoveEnemy9() {
    if (action != ActionEnemy::move) return;
    SetDirection();
    MoveRandom();
    AnimEnemy();
}

Sequence Enemy9WLan::NewTranform() {
    for (;;) {
        burrow.NewPost();
        co_await Seconds(Burrow::kWalkSeconds);
        burrow.targetPlayer = true;
        burrow.Sink();

        co_await Seconds(kSinkSeconds);
        burrow.Surface();
        // Guests need both calls: with the new position but the old marker, they would walk back
        // towards where it sank.
        RpcChangeTransform(Position().x, Position().y);
        SendMarker();

        co_await Seconds(Burrow::kSurfaceSeconds);
        // MoveEnemy9 does nothing in any other action, so without this the burrower would not
        // choose a step again.
        action = ActionEnemy::move;
    }
}

void Enemy5WLan::Start() {
    if (!IsServer()) return;
    CreatePoin();
    SendMarker();
    FindPlayer();
    directionValue = FindDirection();
    action = ActionEnemy::move;
    speed = speedMove;
}

void Enemy5WLan::Update() {
    if (!IsServer()) return;
    if (action == ActionEnemy::move) {
        FindPlayer();
        SetDirection();
        MoveRandom();
        SetAnimationMove();
        // `player` stays null until a live player has first been found, hence the test.
        if (player && charge.Watch(player->Position())) SetAnimationFall();
    } else if (action == ActionEnemy::attack && isFall) {
        Roll();
    } else if (action == ActionEnemy::idle) {
        // Shut in on every side, it asks for a way in every frame, as the walker does.
        MoveRandom();
        ShowWalkOrWait();
    }
}

void Enemy5WLan::FindPlayer() {
    // Measured to the nearer line, not straight: a player at offset (4, 1) counts as 1 away and
    // beats one at (2, 2), which counts as 2.
    if (Object* nearest = NearestLivePlayer(DistanceToLine)) {
        player = nearest;
    } else if (player && !Players().empty() && Players().front()) {
        // With nobody alive, a roller that already had a target turns to the first listed player,
        // even a dead one.
        player = Players().front()->Owner();
    }
}

void Enemy5WLan::MoveRandom() {
    ApproachMarker(speed);
    if (IsOnMarker() && !TryStep(directionValue)) directionValue = FindDirection();
}

void Enemy5WLan::SetAnimationFall() {
    speed = speedRolling;
    SetAnimation(Facing("lan", direction) + "_in", Loop::No, 1);
    // Until this timer fires, the attack branch in Update is skipped, so the roll does not begin
    // during the curl. The higher speed is already set by then.
    After(kCurlSeconds, [this] { isFall = true; });
}

void Enemy5WLan::Roll() {
    // Called frame after frame; the walking speed comes back only once Attack reports true.
    if (!charge.Attack()) return;
    isFall = false;
    speed = speedMove;
}

void Enemy5WLan::OnTriggerEnter(Collider& other) {
    if (IsServer()) charge.StopBefore(other);
    EnemyBaseWLan::OnTriggerEnter(other);
}

void Fire1WLan::SetAnimation(const std::string& name, Loop loop, float time) {
    // Nothing is played here directly. The command hands the animation to RpcSetAnimation, and
    // this copy shows it when that call arrives.
    CmdSetAnimation(name, loop == Loop::Yes, time);
}

}  // namespace frostrow::WLanKorvel
