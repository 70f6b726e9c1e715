#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/draw_list.h"

namespace frostrow {

// A text broken into lines and shrunk to its box. All measures are in the box's units.
struct TextLayout {
    // A piece of one line in one colour.
    struct Run {
        std::string text;
        // Of a colour span; otherwise the text's own.
        std::optional<Color> color;
        // The start of its baseline, from the top left corner of `bounds`, y down.
        Vec2 start;
    };

    // Gives the width of a text at a font size of 1.
    using Measure = std::function<float(const std::string&)>;

    static TextLayout Of(const TextDraw& text, const Measure& measure);

    std::vector<Run> runs;
    float fontSize = 0;
    float outlineWidth = 0;
    // Holds all the ink, accents and outline too; from the centre of the box, y up.
    Rect bounds;
};

}  // namespace frostrow
