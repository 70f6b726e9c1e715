/*
 * Turns the finger's place in the box into a push of length 1 at most.
 */
#include "engine/ui/joystick.h"

namespace frostrow {
namespace {

constexpr float kDeadZone = 0.15f;

}  // namespace

void Joystick::OnDrag(const Pointer& pointer) {
    Push(MoveTowards({}, Local(pointer.pixel) / (Owner().Size().x / 2), 1));
}

void Joystick::Push(Vec2 push) {
    // The knob below still gets the raw push, so it follows the finger even inside the dead zone.
    value = push.Length() < kDeadZone ? Vec2{} : push;
    if (knob) knob->SetLocalPosition(push * (Owner().Size() - knob->Size()) / 2);
}

}  // namespace frostrow
