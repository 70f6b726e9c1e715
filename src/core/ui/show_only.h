#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace frostrow {

// Switches on the object at that index, if there is one, and all others off.
inline void ShowOnly(const std::vector<Ref<Object>>& objects, int shown) {
    for (int index = 0; index < std::ssize(objects); ++index) {
        if (objects[index]) objects[index]->SetActive(index == shown);
    }
}

}  // namespace frostrow
