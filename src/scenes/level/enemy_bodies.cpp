#include "scenes/level/enemy_bodies.h"

#include "meta/achievements/enemy_info.h"
#include "play/rules/enemy/ice_breaking.h"

namespace frostrow {
namespace {

// In cells. Small enough that a near miss is a miss, and that neighbours never touch.
constexpr Vec2 kEnemyBox{0.6f, 0.6f};
constexpr Vec2 kFireBox{0.5f, 0.5f};
// From a cell's centre this falls a hair short of the probes of the next cells. So it keeps rows of ice off
// both cells that an enemy is between, also on a device that does not know where the enemy is going.
constexpr Vec2 kFootprint{1.598f, 1.598f};
// In front of a fruit or a pickup on its row, behind the hero and the ice.
constexpr float kEnemyBias = 0.01f;

struct Gait {
    // In cells a second: on foot or in flight, and along a path. A kind without a pace finds no paths.
    float speed;
    float pace;
    // In cells: how far it strays.
    float radius;
    LayerMask whatStopsMovement;
};

// In the order of EnemyKind. The levels' head starts and the jumper's arc are made for these speeds.
constexpr std::array<Gait, kEnemyNames.size()> kGaits{{
    {.speed = 2, .pace = 0, .radius = 0, .whatStopsMovement = Mask::kSolid},
    {.speed = 1.5f, .pace = 3.5f, .radius = 5, .whatStopsMovement = Mask::kSolid},
    {.speed = 1.5f, .pace = 0, .radius = 0, .whatStopsMovement = Mask::kSolid},
    {.speed = 1.5f, .pace = 0, .radius = 5, .whatStopsMovement = Mask::kSolid},
    {.speed = 0, .pace = 2, .radius = 8, .whatStopsMovement = Mask::kSolid},
    {.speed = 3, .pace = 1.8f, .radius = 8, .whatStopsMovement = Mask::kSolid},
    {.speed = 1.5f, .pace = 1.5f, .radius = 20, .whatStopsMovement = Mask::kIce},
    {.speed = 0, .pace = 1.5f, .radius = 20, .whatStopsMovement = Mask::kIce},
    {.speed = 0, .pace = 1.5f, .radius = 20, .whatStopsMovement = Mask::kIce},
}};

void AddDeadlyBody(EnemyCore& enemy, const std::string& name, int layer, Vec2 box) {
    Object& body = enemy.self.Owner();
    body.name = name;
    body.tag = Tag::kEnemy;
    body.layer = layer;
    body.Add<Collider>(box);
    enemy.skelectionAnimation = body.Add<Rig>(name);
    enemy.skelectionAnimation->sortBias = kEnemyBias;
    // Between two rows it counts as on the nearer, so that nothing that can be picked up hides it.
    enemy.skelectionAnimation->sortRow = SortRow::Nearer;
}

void AddFootprint(Object& body) {
    Object& footprint = body.AddChild("Footprint");
    footprint.layer = Layer::kMarker;
    footprint.Add<Collider>(kFootprint, Collider::Kind::Scenery);
}

}  // namespace

void AddEnemyBody(EnemyCore& enemy, EnemyKind kind) {
    AddDeadlyBody(enemy, std::string(NameOf(kind)), Layer::kEnemy, kEnemyBox);
    const Gait& gait = kGaits[static_cast<std::size_t>(kind)];
    enemy.speed = gait.speed;
    enemy.radius = gait.radius;
    enemy.whatStopsMovement = gait.whatStopsMovement;

    Object& body = enemy.self.Owner();
    body.Add<AchevementEnemy>(Encounter::Of(kind));
    if (gait.pace > 0) {
        enemy.follower = body.Add<Follower>(gait.pace);
        enemy.follower->SetEnabled(false);
    }
    // The markers of these two are always a step ahead, and on every device.
    if (kind != EnemyKind::Walker && kind != EnemyKind::Burrower) AddFootprint(body);
}

void AddFireBody(EnemyCore& fire) {
    AddDeadlyBody(fire, "fire", Layer::kFire, kFireBox);
    fire.self.Owner().Add<AchevementEnemy>(Encounter::kFireTile);
}

Object& AddIceRing(Object& breaker) {
    Object& ring = breaker.AddChild("checkIce");
    ring.SetActive(false);
    auto& blow = ring.Add<Enemy6DestroyIce>();
    blow.ice = Mask::kIce;
    for (const Vec2 offset : {Vec2{-1, 1}, {0, 1}, {1, 1}, {-1, 0}, {1, 0}, {-1, -1}, {0, -1}, {1, -1}}) {
        blow.check.emplace_back(ring.AddChild("check", offset));
    }
    return ring;
}

void AddBumper(Object& enemy) { enemy.Add<Collider>(kEnemyBox, Collider::Kind::Solid); }

}  // namespace frostrow
