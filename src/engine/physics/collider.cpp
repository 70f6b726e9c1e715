/*
 * Tests shapes for overlap, and passes a collider's switching on and off and its moves to Physics.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics.h"

namespace frostrow {

bool Shape::Overlaps(const Shape& other) const {
    if (!bounds.Overlaps(other.bounds)) return false;
    if (!round) return !other.round || other.Overlaps(*this);

    const Vec2 centre = bounds.Centre();
    const Vec2 nearest = other.round ? other.bounds.Centre() : other.bounds.Clamp(centre);
    // Circles of widths 2 and 1 reach 1.5; at exactly that distance they do not overlap.
    const float reach = (bounds.Size().x + (other.round ? other.bounds.Size().x : 0)) / 2;
    return (nearest - centre).SquaredLength() < reach * reach;
}

void Collider::OnEnable() { Static<Physics>().Add(*this); }

void Collider::OnDisable() { Static<Physics>().Remove(*this); }

void Collider::OnMoved() {
    // A stale collider is already queued there, so further moves before the next refiling cost
    // nothing.
    if (!stale) Static<Physics>().Moved(*this);
}

Collider* OverlapCircle(Vec2 centre, float radius, LayerMask mask) {
    return Static<Physics>().Probe({Rect::Around(centre, {2 * radius, 2 * radius}), true}, mask);
}

}  // namespace frostrow
