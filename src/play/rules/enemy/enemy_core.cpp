/*
 * Holds what the enemies share: animation, stepping by marker, path following, ice breaking and
 * the reset after a revival. The marker is the cell aimed for; TryStep or TurnTo moves it and
 * ApproachMarker brings the body after it. The action field ties the parts together, as it selects
 * the animation and tells whether a break is under way. A break runs from BeginBreaking through
 * the end of its animation to EndAnimtion, which sets the enemy walking again.
 */
#include "play/rules/enemy/enemy_core.h"

#include "engine/base/random.h"
#include "engine/scene/time.h"
#include "play/rules/grid.h"
#include "play/rules/ice.h"

namespace frostrow {
namespace {

constexpr Vec2 kMarkerSize{0.4f, 0.4f};
constexpr float kBriskTimeScale = 1.2f;
constexpr float kJumpTimeScale = 0.5f;
constexpr float kWakeSeconds = 0.1f;
constexpr float kClearIceSeconds = 0.1f;
constexpr float kRestAfterBreaking = 0.6f;
// Lets the follower get going before its standstill counts again.
constexpr float kHeadStartSeconds = 0.05f;

}  // namespace

void EnemyCore::SetAnimation(const std::string& name, Loop loop, float time) {
    // Asking for the current animation every frame does not restart it, but a new loop or time
    // scale is ignored then too.
    if (name == skelectionAnimation->Current()) return;
    skelectionAnimation->timeScale = time;
    skelectionAnimation->Play(name, loop, self.Bind([this] { Animation_Complete(); }));
}

void EnemyCore::SetAnimationMoveString(std::string_view value, Loop loop, float time) {
    SetAnimation(Facing(value, direction), loop, time);
}

void EnemyCore::SetAnimationMove() { SetAnimationMoveString("di", Loop::Yes, 1); }

void EnemyCore::ShowWalkOrWait() {
    if (action == ActionEnemy::move) SetAnimationMove();
    if (action == ActionEnemy::idle) SetAnimation("bang_nhot", Loop::Yes, 1);
}

void EnemyCore::AnimEnemy() {
    if (action == ActionEnemy::move) AnimMove();
    if (action == ActionEnemy::destroy_Ice) AnimDestroyIce();
    if (action == ActionEnemy::jump) AnimJump();
}

void EnemyCore::AnimMove() { SetAnimationMoveString("di", Loop::Yes, kBriskTimeScale); }

void EnemyCore::AnimJump() { SetAnimationMoveString("nhay", Loop::Yes, kJumpTimeScale); }

// Played once, because its completion is what leads out of the breaking state.
void EnemyCore::ShowBreaking(std::string_view suffix) {
    SetAnimation(Facing("phabang", direction).append(suffix), Loop::No, 1);
}

void EnemyCore::CreatePoin() {
    // Kept as the place that PlayerRevive returns to.
    startPort = self.Position();
    poin = Object::Create("poin", startPort);
    poin->tag = Tag::kMarker;
    poin->layer = Layer::kMarker;
    poin->Add<Collider>(kMarkerSize);
}

void EnemyCore::ApproachMarker(float pace) {
    self.SetPosition(MoveTowards(self.Position(), Marker(), pace * Time::Delta()));
}

// Moves only the marker. False means that it stayed, either boxed in or with no free cell ahead.
bool EnemyCore::TryStep(int directionValue) {
    if (directionValue == kBoxedIn) return false;
    const std::optional<Vec2> next = FreeCellAhead(Marker(), directionValue, whatStopsMovement);
    if (next) SetMarker(*next);
    return next.has_value();
}

// Also sets the action, so a boxed-in enemy turns idle. The draw's kNoMove is returned as
// kBoxedIn, which TryStep refuses.
int EnemyCore::FindDirection() {
    const int step = DrawFreeStep(Marker(), whatStopsMovement);
    action = step == kNoMove ? ActionEnemy::idle : ActionEnemy::move;
    return step == kNoMove ? kBoxedIn : step;
}

// An offset without a heading keeps the old direction.
void EnemyCore::Face(Vec2 offset) { direction = Heading(offset, Axis::Vertical).value_or(direction); }

void EnemyCore::TurnTo(Direction way) {
    direction = way;
    // Counted from the body and not from the old marker: at (2, 3), a turn to the right puts it at
    // (3, 3).
    SetMarker(self.Position() + Step(way));
}

void EnemyCore::StartFollowing(std::string markerName) {
    startPort = self.Position();
    // Unlike the marker of CreatePoin, this one gets no tag, layer or collider here.
    poin = Object::Create(std::move(markerName), startPort);
    follower->SetEnabled(true);
}

void EnemyCore::ResumeFollowing() {
    action = ActionEnemy::move;
    follower->SetEnabled(true);
}

void EnemyCore::SetDirectiomAstar() {
    // The direction and the marker hold still during a break, when the follower's speed is 0.
    if (action == ActionEnemy::destroy_Ice) return;
    if (const auto way = Heading(follower->Velocity(), Axis::Vertical)) TurnTo(*way);
}

Vec2 EnemyCore::PickRandomPoint() const {
    return self.Position() + Random::Shared().InsideUnitSphere() * radius;
}

Sequence EnemyCore::Wander(float seconds) {
    moveRandom = true;
    co_await Seconds(seconds);
    moveRandom = false;
}

// Strays first; moveRandom then stays set for the given time.
Sequence EnemyCore::RandomMove(float seconds) {
    Stray();
    co_await Wander(seconds);
}

Sequence EnemyCore::ActionMove() {
    action = ActionEnemy::idle;
    co_await Seconds(kWakeSeconds);
    action = ActionEnemy::move;
}

void EnemyCore::BeginBreaking() {
    action = ActionEnemy::destroy_Ice;
    // The follower stays enabled and is only halted; EndAnimtion gives it its speed back.
    follower->speed = 0;
}

void EnemyCore::Animation_Complete() {
    // Other animations set through SetAnimation report here too, so the action decides whether a
    // break has ended.
    if (action == ActionEnemy::destroy_Ice) self.StartSequence(EndAnimtion());
}

// The follower moves again after 0.6 seconds, but the action stays destroy_Ice until 0.65.
Sequence EnemyCore::EndAnimtion() {
    co_await Seconds(kRestAfterBreaking);
    follower->speed = kBreakerSpeed;
    co_await Seconds(kHeadStartSeconds);
    action = ActionEnemy::move;
    // A break that follows at once must find another animation current, or it would never play and end.
    AnimMove();
}

void EnemyCore::PlayerRevive() {
    // Raised before the move, so that contacts at the starting place already clear ice. It drops
    // after a tenth of a second.
    canDestroyIceRevieve = true;
    self.SetPosition(startPort);
    SetMarker(startPort);
    self.After(kClearIceSeconds, [this] { canDestroyIceRevieve = false; });
}

void EnemyCore::ClearIceAfterRevive(const Collider& other) const {
    if (!canDestroyIceRevieve) return;
    // Contacts that are not ice give no block and are left alone.
    if (Ice* block = Ice::Of(&other)) block->Vanish();
}

}  // namespace frostrow
