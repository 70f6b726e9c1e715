/*
 * Collects large solid boxes and tells whether a rectangle lies wholly within a single one; two
 * boxes that cover it only together do not count. SolidPart derives such a box from a sprite's
 * opaque rows.
 */
#include "platform/draw/occlusion.h"

namespace frostrow {

void Occluders::Add(Rect solid) {
    const Vec2 size = solid.Size();
    if (boxes.size() < kMost && size.x > 0 && size.y > 0 && size.x * size.y >= smallest)
        boxes.push_back(solid);
}

bool Occluders::Hide(Rect reach) const {
    return std::ranges::any_of(boxes, [reach](Rect box) {
        return reach.min.x >= box.min.x && reach.min.y >= box.min.y && reach.max.x <= box.max.x &&
               reach.max.y <= box.max.y;
    });
}

std::optional<Rect> SolidPart(const Sprite& sprite, Rect whole) {
    if (sprite.solidTo <= sprite.solidFrom || sprite.size.height <= 0) return std::nullopt;
    // Rows run down from the top; the item's units run up.
    const float unitsPerRow = whole.Size().y / static_cast<float>(sprite.size.height);
    // With y from 0 to 10 and 20 rows, a row is 0.5 high, so solidFrom 4 and solidTo 16 give y
    // from 2 to 8.
    return Rect{{whole.min.x, whole.max.y - static_cast<float>(sprite.solidTo) * unitsPerRow},
                {whole.max.x, whole.max.y - static_cast<float>(sprite.solidFrom) * unitsPerRow}};
}

}  // namespace frostrow
