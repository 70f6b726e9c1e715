#pragma once

#include <string>

#include "engine/render/renderer.h"

namespace frostrow {

// A picture in its object's box, in the world or on a canvas. Without a name it is a plain colour.
class Image final : public Renderer {
public:
    explicit Image(std::string picture = "", Color color = {}) : picture(std::move(picture)), color(color) {}

    void Draw(const Brush& brush) const override;

    std::string picture;
    Color color;
    Fit fit = Fit::Inside;
    // The share of the picture that shows, from 0 to 1.
    float fill = 1;
    FillMode fillMode = FillMode::Rightward;
};

}  // namespace frostrow
