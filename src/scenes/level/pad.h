#pragma once

#include <vector>

#include "engine/ui/joystick.h"
#include "play/rules/direction.h"
#include "scenes/kit/kit.h"

namespace frostrow {

// The on-screen controls of a level, in the bottom corners. Their objects' names are keys of the stored
// layout. The direction buttons set the virtual axes; the three action buttons are still to be bound.
struct Pad {
    // One of the direction buttons.
    Object& Arrow(Direction direction) const;

    // Both are on; the level's control set switches one off.
    Object& directionButtons;
    Joystick& joystick;
    Button& ice;
    Button& shield;
    Button& speed;
    // The pictures that follow the opacity setting.
    std::vector<Ref<Image>> translucent;
};

// It starts out at the stored opacity.
Pad BuildPad(Kit::Node parent);

// The number on an item button.
Label& AddStock(Button& itemButton);

}  // namespace frostrow
