#pragma once

#include <functional>
#include <vector>

#include "engine/scene/ref.h"

namespace frostrow {

// A list of callbacks, each of which lasts as long as its owner.
template <class... Args>
class Signal {
public:
    void Connect(const Trackable& owner, std::function<void(Args...)> callback) {
        std::erase_if(slots, [](const Slot& slot) { return !slot.owner; });
        slots.push_back({owner, std::move(callback)});
    }

    void Disconnect(const Trackable& owner) {
        std::erase_if(slots, [&owner](const Slot& slot) { return slot.owner.Get() == &owner; });
    }

    void Clear() { slots.clear(); }

    // Calls, in order, those that were connected when the call began.
    void Emit(Args... arguments) const {
        for (const Slot& slot : std::vector(slots)) {
            if (slot.owner) slot.callback(arguments...);
        }
    }

private:
    struct Slot {
        Ref<const Trackable> owner;
        std::function<void(Args...)> callback;
    };

    std::vector<Slot> slots;
};

}  // namespace frostrow
