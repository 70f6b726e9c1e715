#pragma once

#include <string>
#include <vector>

#include "engine/net/network_behaviour.h"

namespace frostrow::WLanKorvel {

// The positions of an object's children, in order.
std::vector<Vec2> ChildPositions(const Object& parent);

// A spawner that has the server make one object at each of its points.
class PointSpawner : public NetworkBehaviour {
public:
    // For laying a level out: takes the points from this object's children.
    void SetPosition() { listPosition = ChildPositions(Owner()); }

    std::vector<Vec2> listPosition;

protected:
    // Shows a resource at every point, as children of this object.
    void Preview(const std::string& resource);
};

class SpawnStar final : public PointSpawner {
public:
    // Server: a star's id is the index of its point.
    void SpawStar() const;
    void CreateTemplatesInScene() { Preview(starTemplate); }

    std::string starTemplate;

private:
    void OnStartServer() override { SpawStar(); }
};

// Has the server put one of the level's own ice blocks where this object stands.
class CreatrIceInServer final : public NetworkBehaviour {
public:
    std::string IceTemplate;

private:
    void OnStartServer() override;
};

// Makes a block that the level places a networked object. Its states are those of any block.
class IceWLan final : public NetworkBehaviour {};

// Lets a scene ask whether an object is this device's own player.
class CheckLocalPlayer final : public NetworkBehaviour {
public:
    bool getIsLocalPlayer() const { return IsLocalPlayer(); }
};

}  // namespace frostrow::WLanKorvel
