/*
 * Passes a picture to the brush unless its fill or alpha is zero.
 */
#include "engine/render/image.h"

namespace frostrow {

void Image::Draw(const Brush& brush) const {
    if (fill > 0 && color.a > 0)
        brush.Picture({picture, Owner().Size(), fit, std::min(fill, 1.0f), fillMode}, color);
}

}  // namespace frostrow
