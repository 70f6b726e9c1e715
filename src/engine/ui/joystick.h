#pragma once

#include "engine/ui/pointer_target.h"

namespace frostrow {

// An on-screen stick. It is fully pushed at the edge of its object's box.
class Joystick final : public PointerTarget {
public:
    // Within the unit circle, with right and up positive; exactly zero at rest and near the middle.
    Vec2 Value() const { return value; }

    void OnPress(const Pointer& pointer) override { OnDrag(pointer); }
    void OnDrag(const Pointer& pointer) override;
    void OnRelease(bool /*onTarget*/) override { Push({}); }

    // A child, which follows the finger.
    Ref<Object> knob;

private:
    void OnDisable() override { Push({}); }
    void Push(Vec2 push);

    Vec2 value;
};

}  // namespace frostrow
