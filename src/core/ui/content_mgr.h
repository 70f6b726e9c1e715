#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/singleton.h"
#include "engine/scene/pool.h"

namespace frostrow {

// A scene's pools of objects that come and go often, such as "ice".
class ContentMgr final : public SceneSingleton<ContentMgr> {
public:
    void AddContent(std::string itemType, Template furnish);

    // A resting or new object of the first content of that name, switched on at that place. Null for
    // an unknown name.
    Object* GetItem(std::string_view itemType, Vec2 position = {}, float rotation = 0);
    // Switches the object off after the delay and keeps it for reuse.
    static void Despaw(Object& item, float delay = 0) { Pool::Despawn(item, delay); }

private:
    struct ContentType {
        std::string itemType;
        Pool pool;
    };

    std::vector<ContentType> contents;
};

}  // namespace frostrow
