#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/scene/object.h"

namespace frostrow {

// A set of the layers 0 to 31.
class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(std::initializer_list<int> layers) {
        for (const int layer : layers) bits |= 1U << layer;
    }

    constexpr bool Has(int layer) const { return (bits >> layer & 1) != 0; }
    friend constexpr LayerMask operator|(LayerMask a, LayerMask b) {
        a.bits |= b.bits;
        return a;
    }

private:
    std::uint32_t bits = 0;
};

// An upright box or a circle, given by its bounds.
struct Shape {
    Rect bounds;
    bool round = false;

    bool Overlaps(const Shape& other) const;
};

// The outline by which an object is probed and touched. It follows the object's position and scale, but
// does not turn. Contacts are told to every running component of the two objects.
class Collider final : public Component {
public:
    enum class Kind {
        Trigger,
        Solid,
        // Solid, and has no contacts with other scenery: walls.
        Scenery,
    };

    // A box.
    explicit Collider(Vec2 size, Kind kind = Kind::Trigger, Vec2 offset = {})
        : size(size), offset(offset), kind(kind) {}
    // A circle.
    explicit Collider(float radius, Kind kind = Kind::Trigger)
        : size{2 * radius, 2 * radius}, kind(kind), round(true) {}

    // In the world. Also right while the collider is off.
    Rect Bounds() const { return Owner().ToWorld().Apply(Rect::Around(offset, size)); }
    bool HasTag(std::string_view tag) const { return Owner().tag == tag; }
    // Those that it has met and not yet left.
    const std::vector<Collider*>& Touching() const { return touching; }

private:
    friend class Physics;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    Vec2 size;
    Vec2 offset;
    Kind kind;
    bool round = false;

    // Kept by Physics while the collider runs.
    Shape filed;
    bool isFiled = false;
    bool stale = false;
    bool unchecked = false;
    std::uint64_t serial = 0;
    std::vector<Collider*> touching;
};

// The collider on one of those layers that the circle overlaps, or null. Of several it is the one whose
// centre is nearest. It sees every move made so far.
Collider* OverlapCircle(Vec2 centre, float radius, LayerMask mask);

}  // namespace frostrow
