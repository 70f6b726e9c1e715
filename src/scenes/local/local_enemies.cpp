/*
 * Creates the enemies and fire tiles of a local level. Each enemy gets its behaviour first, then
 * the player as its target, then the body, which is fitted to the behaviour through EnemyBase. The
 * player must therefore exist before this runs.
 */
#include "scenes/local/local_enemies.h"

#include "play/actors/enemies/breakers.h"
#include "play/actors/enemies/chasers.h"
#include "play/actors/enemies/walkers.h"
#include "scenes/level/enemy_bodies.h"

namespace frostrow {
namespace {

using namespace Tundrel;

void AddBehaviour(Object& body, EnemyKind kind, const LevelData& level) {
    switch (kind) {
        case EnemyKind::Walker: body.Add<Enemy1>(); break;
        case EnemyKind::Shifter: body.Add<Enemy4>(); break;
        case EnemyKind::Roller: body.Add<Enemy5>().charge.layerAttack = kRollerSees; break;
        // The area comes from the level, so all burrowers of a level share it.
        case EnemyKind::Burrower: body.Add<Enemy9>().burrow.area = level.burrowArea; break;
        case EnemyKind::Chaser: body.Add<enemy7>(); break;
        case EnemyKind::Jumper: body.Add<Enemy8>(); break;
        case EnemyKind::BlockBreaker: body.Add<Enemy3>().wall = Mask::kWall; break;
        case EnemyKind::RingBreaker: body.Add<Enemy6>().checkIce = AddIceRing(body); break;
        case EnemyKind::RowBreaker: body.Add<Enemy12>().wall = Mask::kWall; break;
    }
}

}  // namespace

void BuildLocalEnemies(const LevelData& level, Object& player) {
    for (const LevelData::Enemy& placed : level.enemies) {
        Object& body = Object::Create("enemy", placed.position);
        AddBehaviour(body, placed.kind, level);
        // The behaviour is found by its base class and dereferenced at once, so a new kind needs a
        // case in AddBehaviour.
        EnemyBase& enemy = *body.Get<EnemyBase>();
        enemy.player = player;
        AddEnemyBody(enemy, placed.kind);
        // The flag is read once behaviour and body are both in place.
        if (enemy.follower) AddBumper(body);
    }
    for (const Vec2 cell : level.fireTiles) AddFireBody(Object::Create("fire", cell).Add<Fire1>());
}

}  // namespace frostrow
