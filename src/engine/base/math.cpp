/*
 * Builds, inverts and applies the maps between spaces. An unturned map skips the trigonometry and
 * keeps its axes exact.
 */
#include "engine/base/math.h"

#include <numbers>

namespace frostrow {

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const Vec2 turned{std::cos(radians), std::sin(radians)};
    // The y axis is the x axis turned by a further 90 degrees.
    return {turned * scale.x, Vec2{-turned.y, turned.x} * scale.y, position};
}

Rect Affine::Apply(Rect box) const {
    const Vec2 size = box.Size();
    // Sums how far both mapped sides reach along each axis: a unit square turned by 45 degrees
    // becomes about 1.41 wide.
    return Rect::Around(Apply(box.Centre()), {std::abs(xAxis.x) * size.x + std::abs(yAxis.x) * size.y,
                                              std::abs(xAxis.y) * size.x + std::abs(yAxis.y) * size.y});
}

Affine Affine::Inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) return {{}, {}, {}};
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    inverse.origin = -inverse.ApplyToVector(origin);
    return inverse;
}

}  // namespace frostrow
