/*
 * Turns the positions of an object's children into a list of points, and spawns or previews one
 * object at each of them.
 */
#include "netplay/spawn/spawners.h"

#include "engine/net/network_manager.h"
#include "engine/scene/scenes.h"
#include "netplay/actors/star_collect.h"

namespace frostrow::WLanKorvel {

std::vector<Vec2> ChildPositions(const Object& parent) {
    std::vector<Vec2> positions;
    for (const Object* child : parent.Children()) positions.push_back(child->Position());
    return positions;
}

void PointSpawner::Preview(const std::string& resource) {
    // The copy becomes a child of this object, so the point is made relative to it: 5 under an
    // owner at 3 gives 2.
    for (const Vec2 point : listPosition) Resources::Instantiate(resource, point - Position(), &Owner());
}

void SpawnStar::SpawStar() const {
    int id = 0;
    for (const Vec2 point : listPosition) {
        NetworkManager::Spawn(starTemplate, point).Get<StarCollect>()->SetID(id++);
    }
}

void CreatrIceInServer::OnStartServer() { NetworkManager::Spawn(IceTemplate, Position()); }

}  // namespace frostrow::WLanKorvel
