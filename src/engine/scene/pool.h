#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace frostrow {

// Keeps the objects of one template for reuse. They belong to the scene, not to the pool.
class Pool {
public:
    explicit Pool(Template furnish) : furnish(std::move(furnish)) {}

    // A resting object or a new one, switched on at that place.
    Object& Spawn(Vec2 position = {}, float rotation = 0);

    // Switches the object off after the delay (game time) and lets its pool hand it out again. A
    // second request for the same life changes nothing. An object that no pool made only goes off.
    static void Despawn(Object& object, float delay = 0);

private:
    Template furnish;
    std::vector<Ref<Object>> made;
};

}  // namespace frostrow
