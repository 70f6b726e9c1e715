#pragma once

#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/math.h"

namespace frostrow {

// How a picture fills its box.
enum class Fit {
    Inside,   // as large as fits, in proportion; a picture with a slice border stretches instead
    Cover,    // as small as covers, in proportion, cut at the box
    Stretch,  // exactly the box
    Natural,  // one unit to each pixel of its view box, whatever the box
};

// The way in which a partly filled picture grows.
enum class FillMode { Rightward, Leftward, Upward, Clockwise };

struct PictureDraw {
    // "ui/button@green" is assets/art/ui/button.svg in the palette's variant "green". Without a
    // name the box is filled with the tint.
    std::string_view picture;
    Vec2 box;
    Fit fit = Fit::Inside;
    float fill = 1;
    FillMode fillMode = FillMode::Rightward;
};

enum class Align { Left, Centre, Right };

// Text is centred in its box's height, and shrinks until it fits the box.
struct TextDraw {
    // May hold line feeds and spans such as "<color=#ffcc00>50</color>" when it is rich.
    std::string_view text;
    Vec2 box;
    float fontSize = 40;
    Align align = Align::Centre;
    bool wrap = false;
    bool rich = false;
    float outlineWidth = 0;
    Color outline;
};

struct MeshDraw {
    struct Vertex {
        Vec2 position;
        Color color;
    };

    // Three to a triangle.
    std::vector<Vertex> vertices;
};

struct DrawItem {
    // From the item's own units (origin at its centre, y up) to pixels (origin top left, y down).
    Affine toScreen;
    // Multiplies a picture or a mesh; the colour of a text.
    Color tint;
    // In pixels.
    std::optional<Rect> clip;
    std::variant<PictureDraw, TextDraw, MeshDraw> content;
};

// One picture of the game, back to front. Its texts stay valid until the next frame is stepped.
struct DrawList {
    Color background;
    std::vector<DrawItem> items;
    // Pictures that are not shown yet but may be soon, placed where they would be: to be made ahead.
    std::vector<DrawItem> ahead;
    // What is shown for the first time may come a frame or two late, rather than hold the frame up.
    bool patient = false;
};

}  // namespace frostrow
