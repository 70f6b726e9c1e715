#pragma once

#include "engine/ui/input.h"
#include "engine/ui/pointer_target.h"

namespace frostrow {

// A window on a larger child, moved along one axis by dragging or by the mouse wheel.
class ScrollView final : public PointerTarget {
public:
    explicit ScrollView(Axis axis) : axis(axis) {}

    // How far the content is scrolled from its left or top end, in units.
    float Offset() const { return offset; }
    // Both stop at the content's ends. The second centres something inside the content.
    void ScrollTo(float newOffset);
    void ScrollTo(const Object& item);
    void Roll(float notches);

    bool Clips() const override { return true; }
    void OnPress(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnRelease(bool /*onTarget*/) override { dragging = false; }

    // A child anchored at the centre. Its size may change at any time.
    Ref<Object> content;

private:
    void LateUpdate() override;
    void MoveTo(float newOffset);
    // The way in which the content moves as the offset grows.
    Vec2 Way() const { return axis == Axis::Horizontal ? Vec2{-1, 0} : Vec2{0, 1}; }
    float Along(Vec2 v) const { return v.x * Way().x + v.y * Way().y; }
    float Overhang() const;

    Axis axis;
    float offset = 0;
    float offsetAtPress = 0;
    float offsetLastFrame = 0;
    float velocity = 0;
    bool dragging = false;
};

}  // namespace frostrow
