/*
 * Gives a networked level its enemies by two routes that share Furnish, which turns a bare object
 * into an enemy. Walkers and burrowers are registered as named templates, and their spawners get
 * that name with a list of cells. The other kinds, and the fires, are created at once where the
 * level has them. The templates have to be registered by the time a spawner asks for one.
 */
#include "scenes/level/networked_enemies.h"

#include "engine/net/network_transform.h"
#include "engine/scene/scenes.h"
#include "netplay/actors/enemies/breakers_wlan.h"
#include "netplay/actors/enemies/chasers_wlan.h"
#include "netplay/actors/enemies/walkers_wlan.h"
#include "netplay/spawn/enemy_spawners.h"
#include "scenes/level/enemy_bodies.h"

namespace frostrow {
namespace {

using namespace WLanKorvel;

// Faster than a player who has no speed item.
constexpr float kRollSpeed = 4.5f;

template <class Kind>
Kind& Furnish(Object& body, EnemyKind kind) {
    // The component comes first, because AddEnemyBody takes it and not the bare object.
    Kind& enemy = body.Add<Kind>();
    AddEnemyBody(enemy, kind);
    body.Add<NetworkTransform>();
    return enemy;
}

// `Kind` has to be the class that belongs to `placed.kind`; only the switch in
// BuildNetworkedEnemies pairs them.
template <class Kind>
Kind& Place(const LevelData::Enemy& placed) {
    return Furnish<Kind>(Object::Create("enemy", placed.position), placed.kind);
}

template <class Kind>
void AddResource(EnemyKind kind) {
    // The name must stay the one that the spawner gets as its template. `kind` is captured by
    // value, since the function can run after this call has returned.
    Resources::Add(std::string(NameOf(kind)), [kind](Object& body) { Furnish<Kind>(body, kind); });
}

void PlaceRoller(const LevelData::Enemy& placed) {
    auto& roller = Place<Enemy5WLan>(placed);
    roller.charge.layerAttack = kRollerSees;
    roller.speedRolling = kRollSpeed;
}

void PlaceRingBreaker(const LevelData::Enemy& placed) {
    auto& breaker = Place<Enemy6Wlan>(placed);
    breaker.checkIce = AddIceRing(breaker.Owner());
}

}  // namespace

void AddEnemyResources() {
    AddResource<Enemy1WLan>(EnemyKind::Walker);
    AddResource<Enemy9WLan>(EnemyKind::Burrower);
}

void BuildNetworkedEnemies(const LevelData& level) {
    // Both spawners are made even if the level has no such enemy; their lists then stay empty.
    auto& walkers = Object::Create("SpawEnemy1").Add<SpawEnemy1>();
    walkers.enemy1Template = NameOf(EnemyKind::Walker);
    auto& burrowers = Object::Create("SpawEnemy9").Add<SpawEnemy9>();
    burrowers.enemy1Template = NameOf(EnemyKind::Burrower);
    burrowers.area = level.burrowArea;

    // There is no default, so a new kind without a case would be missing from the level without an
    // error at run time.
    for (const LevelData::Enemy& placed : level.enemies) {
        switch (placed.kind) {
            case EnemyKind::Walker: walkers.listPosition.push_back(placed.position); break;
            case EnemyKind::Burrower: burrowers.listPosition.push_back(placed.position); break;
            case EnemyKind::Shifter: Place<Enemy4WLan>(placed); break;
            case EnemyKind::Roller: PlaceRoller(placed); break;
            case EnemyKind::Chaser: Place<Enemy7WLan>(placed); break;
            case EnemyKind::Jumper: Place<Enemy8WLan>(placed); break;
            case EnemyKind::BlockBreaker: Place<Enemy3WLan>(placed).wall = Mask::kWall; break;
            case EnemyKind::RingBreaker: PlaceRingBreaker(placed); break;
            case EnemyKind::RowBreaker: Place<Enemy11WLan>(placed).wall = Mask::kWall; break;
        }
    }
    for (const Vec2 cell : level.fireTiles) AddFireBody(Object::Create("fire", cell).Add<Fire1WLan>());
}

}  // namespace frostrow
