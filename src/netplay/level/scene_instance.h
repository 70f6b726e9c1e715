#pragma once

#include "engine/scene/object.h"
#include "engine/scene/runtime.h"

namespace frostrow {

// Remembers the scene's one T, for networked components, which cannot derive from a singleton base.
template <class T>
class SceneInstance {
public:
    // Null when the scene has none.
    static T* Existing() {
        Ref<T>& found = Static<SceneInstance>().found;
        if (!found) found = Find<T>();
        return found.Get();
    }

    // Throws when the scene has none.
    static T& Get() { return *Ref<T>(Existing()); }

private:
    Ref<T> found;
};

}  // namespace frostrow
