#pragma once

#include <string>
#include <variant>

#include "engine/base/math.h"

namespace frostrow {

// The platform reports W, A, S and D as the arrows.
// Q and E are the keys at those places, on either side of W.
enum class KeyCode { None, Left, Right, Up, Down, Space, Escape, Enter, Backspace, Q, E };

struct KeyEvent {
    KeyCode key = KeyCode::None;
    bool down = false;
};

// A finger or the mouse. A mouse also moves while it is up.
struct PointerEvent {
    enum class Phase { Down, Move, Up };

    Phase phase = Phase::Move;
    Vec2 pixel;
    int finger = 0;
};

// Positive notches roll the wheel away from the player.
struct WheelEvent {
    Vec2 pixel;
    float notches = 0;
};

struct TextEvent {
    std::string text;
};

using InputEvent = std::variant<KeyEvent, PointerEvent, WheelEvent, TextEvent>;

}  // namespace frostrow
