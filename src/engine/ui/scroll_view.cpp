/*
 * Scrolls by an offset that MoveTo clamps and turns into the content's position. While a drag sets
 * the offset, LateUpdate measures its speed; after the release that speed carries the content on
 * and decays.
 */
#include "engine/ui/scroll_view.h"

#include "engine/scene/time.h"

namespace frostrow {
namespace {

// A flick slows by about two thirds in this time.
constexpr float kGlideSeconds = 0.25f;
// The speed of a drag is averaged over about this time.
constexpr float kFlickSeconds = 0.05f;
constexpr float kSlowestGlide = 10;
constexpr float kUnitsPerNotch = 180;

}  // namespace

void ScrollView::ScrollTo(float newOffset) {
    velocity = 0;
    MoveTo(newOffset);
}

void ScrollView::ScrollTo(const Object& item) {
    // With an overhang of 600 in a horizontal view, an item 100 right of the content's middle
    // gives 300 + 100 = 400.
    ScrollTo(Overhang() / 2 - Along(content->ToWorld().Inverse().Apply(item.Position())));
}

// A glide covers about its starting speed times kGlideSeconds, so a notch adds about
// kUnitsPerNotch of travel. Positive notches lower the offset.
void ScrollView::Roll(float notches) { velocity -= notches * kUnitsPerNotch / kGlideSeconds; }

void ScrollView::OnPress(const Pointer& /*pointer*/) {
    dragging = true;
    velocity = 0;
    offsetAtPress = offset;
}

void ScrollView::OnDrag(const Pointer& pointer) {
    MoveTo(offsetAtPress + Along(Local(pointer.pixel) - Local(pointer.origin)));
}

void ScrollView::LateUpdate() {
    const float delta = Time::UnscaledDelta();
    if (dragging) {
        // Moves the average towards this frame's speed, by a fifth when delta is 0.01, without
        // ever dividing by delta.
        velocity += (offset - offsetLastFrame - velocity * delta) / kFlickSeconds;
    } else {
        MoveTo(offset + velocity * delta);
        velocity = std::abs(velocity) < kSlowestGlide ? 0 : velocity * std::exp(-delta / kGlideSeconds);
    }
    offsetLastFrame = offset;
}

void ScrollView::MoveTo(float newOffset) {
    // Content smaller than the window has a negative overhang; its offset stays 0, and it rests at
    // the left or top end.
    offset = std::clamp(newOffset, 0.0f, std::max(Overhang(), 0.0f));
    content->SetLocalPosition(Way() * (offset - Overhang() / 2));
}

float ScrollView::Overhang() const {
    const Vec2 overhang = content->Size() - Owner().Size();
    return axis == Axis::Horizontal ? overhang.x : overhang.y;
}

}  // namespace frostrow
