#pragma once

#include <functional>

#include "engine/render/screen.h"

namespace frostrow {

struct Pointer {
    Vec2 pixel;
    // Where it went down.
    Vec2 origin;
};

// Takes the presses on its object's box that nothing in front of it takes. It keeps a pointer from the
// press to the release, wherever that moves.
class PointerTarget : public Visual {
public:
    // The frontmost target on that pixel, or null.
    static PointerTarget* At(Vec2 pixel);
    // Whether a press on the middle of its box would reach it.
    bool IsReachable() const { return At(Screen::PixelOf(Owner())) == this; }

    virtual void OnPress(const Pointer& /*pointer*/) {}
    virtual void OnDrag(const Pointer& /*pointer*/) {}
    // `onTarget` is false when the pointer ended elsewhere or was taken away.
    virtual void OnRelease(bool /*onTarget*/) {}
    virtual void OnHover(bool /*over*/) {}
    // Whether a drag that began here may go to a scroll view around it.
    virtual bool YieldsDrags() const { return false; }

    // Narrows the box. It is asked with a point of the box, which for this runs from -0.5 to 0.5.
    std::function<bool(Vec2)> hitShape;

protected:
    // The pixel in the object's own units.
    Vec2 Local(Vec2 pixel) const;
};

// Takes presses and does nothing, so that they miss what lies behind.
class Blocker final : public PointerTarget {
public:
    bool YieldsDrags() const override { return true; }
};

}  // namespace frostrow
