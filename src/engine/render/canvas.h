#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace frostrow {

// Makes a top object the root of a page layout: its box is the screen, its origin the screen's centre.
// The box is never smaller than the reference size; a screen of another shape adds width or height.
class Canvas final : public Component {
public:
    static constexpr Vec2 kReferenceSize{1920, 1080};

    explicit Canvas(int sortingOrder) : sortingOrder(sortingOrder) {}

    // Lets the width (0) or the height (1) of the screen set the scale, or a blend of the two.
    void SetMatch(float widthOrHeight);
    void FitScreen();
    Affine ToScreen() const;

    // On the same scale as the world's renderers.
    int sortingOrder;

private:
    void Awake() override { FitScreen(); }
    float PixelsPerUnit() const;

    std::optional<float> match;
};

}  // namespace frostrow
