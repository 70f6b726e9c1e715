/*
 * Converts between a place along the box and a value: a drag sets the value, and Show() puts the
 * fill and the knob where it belongs.
 */
#include "engine/ui/slider.h"

namespace frostrow {

void Slider::SetValue(float newValue) {
    const float old = std::exchange(value, std::clamp(newValue, min, max));
    Show();
    if (value != old) changed.Emit(value);
}

void Slider::OnDrag(const Pointer& pointer) {
    SetValue(Lerp(min, max, Local(pointer.pixel).x / Travel() + 0.5f));
}

void Slider::Show() {
    const float share = (value - min) / (max - min);
    if (fill) fill->fill = share;
    if (knob) knob->SetLocalPosition({(share - 0.5f) * Travel(), 0});
}

// The knob's middle stops half a knob short of either end: a box of 300 with a knob of 40 leaves
// 260.
float Slider::Travel() const { return Owner().Size().x - (knob ? knob->Size().x : 0); }

}  // namespace frostrow
