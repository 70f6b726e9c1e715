/*
 * Gives a page's root object the box that fills the screen at one scale, and maps page units to
 * pixels with that scale.
 */
#include "engine/render/canvas.h"

#include "engine/render/screen.h"

namespace frostrow {

void Canvas::SetMatch(float widthOrHeight) {
    match = widthOrHeight;
    FitScreen();
}

void Canvas::FitScreen() { Owner().size = Screen::Size() / PixelsPerUnit(); }

Affine Canvas::ToScreen() const { return Affine::From(Screen::Size() / 2, 0, Vec2{1, -1} * PixelsPerUnit()); }

float Canvas::PixelsPerUnit() const {
    const float byWidth = Screen::Size().x / kReferenceSize.x;
    const float byHeight = Screen::Size().y / kReferenceSize.y;
    // On 1280 by 1024 pixels the smaller scale is 0.667, so the box becomes 1920 by 1536.
    const float fitting = std::min(byWidth, byHeight);
    return match ? std::min(fitting, Lerp(byWidth, byHeight, *match)) : fitting;
}

}  // namespace frostrow
