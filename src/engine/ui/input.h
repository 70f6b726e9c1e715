#pragma once

#include "engine/base/math.h"
#include "engine/ports/input_event.h"

namespace frostrow {

enum class Axis { Horizontal, Vertical };

// The current runtime's keys and pointers.
namespace Input {

// The event takes effect at the start of the next frame.
void Push(InputEvent event);

// A key that went down and up between two frames is held for one, so no tap is lost.
bool IsHeld(KeyCode key);
bool WentDown(KeyCode key);
bool WentUp(KeyCode key);

// -1, 0 or +1 from the arrow keys; right and up are positive.
float RawAxis(Axis axis);
// The same as on-screen buttons set it. Here too a tap lasts at least one frame.
float VirtualAxis(Axis axis);
void SetVirtualAxis(Axis axis, float value);

// Of the pointer whose event was handled last.
Vec2 PointerPixel();

}  // namespace Input

}  // namespace frostrow
