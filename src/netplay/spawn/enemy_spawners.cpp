/*
 * When the server starts, goes through listPosition and spawns one networked object per point, so
 * an empty list spawns nothing; the burrower version also writes its area into each object.
 */
#include "netplay/spawn/enemy_spawners.h"

#include "engine/net/network_manager.h"
#include "netplay/actors/enemies/walkers_wlan.h"

namespace frostrow::WLanKorvel {

void SpawEnemy1::SpawEnemy() const {
    for (const Vec2 point : listPosition) NetworkManager::Spawn(enemy1Template, point);
}

void SpawEnemy9::SpawEnemy() const {
    for (const Vec2 point : listPosition) {
        NetworkManager::Spawn(enemy1Template, point,
                              [this](Object& burrower) { burrower.Get<Enemy9WLan>()->burrow.area = area; });
    }
}

}  // namespace frostrow::WLanKorvel
