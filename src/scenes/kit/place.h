#pragma once

#include "engine/base/math.h"

namespace frostrow::Kit {

// Where a box lies in its parent's, in units of the 1920 x 1080 layout.
struct Place {
    Vec2 position;
    Vec2 size;
    Vec2 anchor;
    Vec2 stretch;
};

// In all of these, (x, y) leads from the named point of the parent to the box's centre, with y up.
constexpr Place At(float x, float y, float width = 0, float height = 0) { return {{x, y}, {width, height}}; }
constexpr Place Top(float x, float y, float width, float height) {
    return {{x, y}, {width, height}, {0, 0.5f}};
}
constexpr Place Bottom(float x, float y, float width, float height) {
    return {{x, y}, {width, height}, {0, -0.5f}};
}
constexpr Place Left(float x, float y, float width, float height) {
    return {{x, y}, {width, height}, {-0.5f, 0}};
}
constexpr Place Right(float x, float y, float width, float height) {
    return {{x, y}, {width, height}, {0.5f, 0}};
}
constexpr Place TopLeft(float x, float y, float width, float height) {
    return {{x, y}, {width, height}, {-0.5f, 0.5f}};
}
constexpr Place TopRight(float x, float y, float width, float height) {
    return {{x, y}, {width, height}, {0.5f, 0.5f}};
}
constexpr Place BottomLeft(float x, float y, float width, float height) {
    return {{x, y}, {width, height}, {-0.5f, -0.5f}};
}
constexpr Place BottomRight(float x, float y, float width, float height) {
    return {{x, y}, {width, height}, {0.5f, -0.5f}};
}

// The parent's box less a margin on each side.
constexpr Place Inset(float left, float top, float right, float bottom) {
    return {{(left - right) / 2, (bottom - top) / 2}, {-left - right, -top - bottom}, {}, {1, 1}};
}
constexpr Place Fill(float margin = 0) { return Inset(margin, margin, margin, margin); }

// The offset of item `index` of `count` that stand `pitch` apart around 0.
constexpr float Spread(int index, int count, float pitch) {
    return (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * pitch;
}

}  // namespace frostrow::Kit
