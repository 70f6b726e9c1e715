#pragma once

#include "engine/scene/component.h"
#include "engine/scene/runtime.h"

// All that the pickups, bars and controls of the core know of a networked level, which lies above them.
// The level's manager and its pad each derive from one of these and call its Announce when they wake.
namespace frostrow {

template <class Role>
class Announced {
public:
    // The one of the loaded scene, or null.
    static Role* Current() {
        const Slot& slot = Static<Slot>();
        return slot.component ? slot.role : nullptr;
    }

protected:
    // `self` is the component that plays the role.
    void Announce(Component& self) { Static<Slot>() = {self, static_cast<Role*>(this)}; }

private:
    struct Slot {
        Ref<Component> component;
        Role* role = nullptr;
    };
};

struct NetworkedLevel : Announced<NetworkedLevel> {
    // The power-ups of this device's player.
    bool playerHaveShield = false;
    bool playerhaveSpeed = false;
    // The pause panel or the control settings are open.
    bool isPause = false;
};

struct NetworkedPad : Announced<NetworkedPad> {
    // The layout editor is open, or the pad is disabled.
    bool isDrag = false;
    // False while the player is dead.
    bool canUseIteam = true;
};

}  // namespace frostrow
