#pragma once

#include "engine/render/image.h"
#include "engine/scene/signal.h"
#include "engine/ui/pointer_target.h"

namespace frostrow {

// Picks a value by a press or a drag along its object's box, from `min` on the left to `max` on the right.
class Slider final : public PointerTarget {
public:
    explicit Slider(float min = 0, float max = 1) : min(min), max(max), value(min) {}

    float Value() const { return value; }
    // Keeps it in range, and emits `changed` if that changes it.
    void SetValue(float newValue);

    void OnPress(const Pointer& pointer) override { OnDrag(pointer); }
    void OnDrag(const Pointer& pointer) override;

    Signal<float> changed;
    Ref<Image> fill;
    // A child, which stays inside the box.
    Ref<Object> knob;

private:
    void OnEnable() override { Show(); }
    void Show();
    float Travel() const;

    float min;
    float max;
    float value;
};

}  // namespace frostrow
