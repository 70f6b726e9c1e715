/*
 * Turns tones, colour names and text roles into picture names and label styles, with colours
 * looked up in one palette read from the assets.
 */
#include "scenes/kit/theme.h"

#include "engine/render/palette.h"
#include "engine/scene/runtime.h"

namespace frostrow::Kit {
namespace {

// A share of the text's size: size 50 gets an outline of 5.5.
constexpr float kOutlineShare = 0.11f;

struct ShippedPalette {
    Palette palette{Use<Assets>()};
};

}  // namespace

std::string Toned(std::string_view picture, Tone tone) {
    // In the order of Tone, whose value is the index: Gold is 2 and gives "@gold".
    constexpr std::array kVariants{"@green", "@blue", "@gold", "@red", "@purple", "@grey"};
    return std::string(picture) + kVariants[static_cast<std::size_t>(tone)];
}

Color Colour(std::string_view name) { return Static<ShippedPalette>().palette.Named(name); }

TextStyle Outlined(float size, Align align) {
    return {.size = size,
            .color = Colour("white"),
            .align = align,
            .outlineWidth = size * kOutlineShare,
            .outline = Colour("navy")};
}

TextStyle Ink(float size, Align align) { return {.size = size, .color = Colour("navy"), .align = align}; }

TextStyle Prose(float size, Align align) {
    return {.size = size, .color = Colour("night"), .align = align, .wrap = true};
}

}  // namespace frostrow::Kit
