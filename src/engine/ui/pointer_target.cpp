/*
 * Finds the target under a pixel by walking the arranged visuals from last to first and testing
 * the point in each target's own units.
 */
#include "engine/ui/pointer_target.h"

namespace frostrow {

PointerTarget* PointerTarget::At(Vec2 pixel) {
    const std::vector<Screen::Entry> entries = Screen::Arrange();
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        auto* target = dynamic_cast<PointerTarget*>(entry->visual);
        const Placement& placement = entry->placement;
        if (!target || (placement.clip && !placement.clip->Contains(pixel))) continue;

        const Vec2 size = target->Owner().Size();
        const Rect box = Rect::Around({}, size);
        // The first test turns away a box that is scaled to nothing.
        const Vec2 local = placement.toScreen.Inverse().Apply(pixel);
        if (!placement.toScreen.Apply(box).Contains(pixel) || !box.Contains(local)) continue;
        // In a box 200 wide, a local x of 50 is passed as 0.25. If the shape refuses the point,
        // the search goes on to what lies behind.
        if (!target->hitShape || target->hitShape({local.x / size.x, local.y / size.y})) return target;
    }
    return nullptr;
}

Vec2 PointerTarget::Local(Vec2 pixel) const {
    return (Screen::SpaceOf(Owner()) * Owner().ToWorld()).Inverse().Apply(pixel);
}

}  // namespace frostrow
