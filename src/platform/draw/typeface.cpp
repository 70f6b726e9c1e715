/*
 * Measures and draws text with one font file opened three times, so that measuring, filling and
 * outlining do not disturb each other's size. Lay breaks a text into runs by measured width.
 * Rasterise draws those runs at the scale of the wanted pixels, outlines below fills, and resizes
 * the result where the proportions differ. Letters are blended here pixel by pixel, onto a surface
 * that starts out transparent.
 */
#include "platform/draw/typeface.h"

#include "engine/base/utf8.h"

namespace frostrow {

namespace {

// Widths come in whole pixels, so measuring at a large size keeps the rounding small: 300 pixels
// become 1.17 font sizes.
constexpr int kMeasuringSize = 256;
// Sizes are whole points, so a low resolution makes them fractions of a pixel.
constexpr int kPointsPerPixel = 8;
// A point is 1/72 inch, so at 9 dots per inch 100 points are 12.5 pixels.
constexpr int kDotsPerInch = 72 / kPointsPerPixel;

TTF_Font* Open(const std::filesystem::path& file, int hinting) {
    TTF_Font* font = TTF_OpenFont(file.c_str(), kMeasuringSize);
    if (!font) ThrowSdlError("cannot open the font");
    TTF_SetFontHinting(font, hinting);
    return font;
}

Uint32 Pack(Uint32 alpha, Uint32 red, Uint32 green, Uint32 blue) {
    return alpha << 24 | red << 16 | green << 8 | blue;
}

// SDL's own blending darkens what it lays over transparent pixels.
Uint32 Over(Uint32 below, SDL_Color color, Uint32 coverage) {
    const Uint32 above = coverage * color.a / 255;
    const Uint32 showing = (below >> 24) * (255 - above) / 255;
    // Returning here also keeps the division below from a zero divisor when both layers are
    // transparent.
    if (above == 0) return below;
    // White at coverage 128 over opaque black gives 128; over a clear pixel it stays pure white,
    // with alpha 128.
    const auto mix = [=](Uint32 top, int shift) {
        return (top * above + (below >> shift & 0xff) * showing) / (above + showing);
    };
    return Pack(above + showing, mix(color.r, 16), mix(color.g, 8), mix(color.b, 0));
}

void Stamp(TTF_Font& font, const std::string& text, Color color, SDL_Point at, SDL_Surface& target) {
    const Surface ink(TTF_RenderUTF8_Blended(&font, text.c_str(), ToSdl({})));
    if (!ink) return;
    const SDL_Color paint = ToSdl(color);
    // The bounds clip the ink to the target: at x = -3 its first three columns are skipped.
    for (int y = std::max(0, -at.y); y < std::min(ink->h, target.h - at.y); ++y) {
        const Uint32* from = RowOf(*ink, y);
        Uint32* to = RowOf(target, at.y + y);
        for (int x = std::max(0, -at.x); x < std::min(ink->w, target.w - at.x); ++x) {
            if (const Uint32 coverage = from[x] >> 24) to[at.x + x] = Over(to[at.x + x], paint, coverage);
        }
    }
}

}  // namespace

Typeface::Library::Library() {
    if (TTF_Init() != 0) ThrowSdlError("cannot start the font library");
}

// `library` is declared before the fonts, so it starts before they open and quits after they
// close.
Typeface::Typeface(const std::filesystem::path& file)
    : measuring(Open(file, TTF_HINTING_NONE)),
      filling(Open(file, TTF_HINTING_LIGHT_SUBPIXEL)),
      outlining(Open(file, TTF_HINTING_LIGHT_SUBPIXEL)) {}

TextLayout Typeface::Lay(const TextDraw& text) const {
    return TextLayout::Of(text, [this](const std::string& piece) {
        int width = 0;
        TTF_SizeUTF8(measuring.get(), piece.c_str(), &width, nullptr);
        return static_cast<float>(width) / kMeasuringSize;
    });
}

Surface Typeface::Rasterise(const TextLayout& layout, Color color, Color outline, PixelSize pixels) {
    const std::lock_guard lock(rasterising);
    // The letters keep their proportions, so a text that is squeezed is drawn wider and then narrowed.
    const Vec2 size = layout.bounds.Size();
    // The larger scale wins: bounds of 100 by 20 in 101 by 41 pixels give 2, are drawn 200 by 41
    // and then narrowed to 101.
    const float scale = std::max((pixels.ToVec2().x - 1) / size.x, (pixels.ToVec2().y - 1) / size.y);
    const PixelSize even{std::max(pixels.width, RoundToInt(size.x * scale)),
                         std::max(pixels.height, RoundToInt(size.y * scale))};
    const int points = std::max(kPointsPerPixel, RoundToInt(layout.fontSize * scale * kPointsPerPixel));
    const int stroke = layout.outlineWidth > 0 ? std::max(1, RoundToInt(layout.outlineWidth * scale)) : 0;
    const Vec2 slack = (even.ToVec2() - size * scale) / 2;
    const auto cornerOf = [&](const TextLayout::Run& run, int inset) {
        const Vec2 start = run.start * scale + slack;
        const SDL_Point overhang = Overhang(run.text);
        return SDL_Point{RoundToInt(start.x) - overhang.x - inset, RoundToInt(start.y) - overhang.y - inset};
    };

    // Filtering mixes in the colour of transparent pixels, so they take that of the edge.
    Surface surface = MakeSurface(even);
    const SDL_Color edge = ToSdl(stroke > 0 ? outline : color);
    SDL_FillRect(surface.get(), nullptr, Pack(0, edge.r, edge.g, edge.b));

    // cornerOf reads the metrics of `filling`, so its size must be set before the first Stamp,
    // even that of an outline.
    TTF_SetFontSizeDPI(filling.get(), points, kDotsPerInch, kDotsPerInch);
    if (stroke > 0) {
        TTF_SetFontOutline(outlining.get(), stroke);
        TTF_SetFontSizeDPI(outlining.get(), points, kDotsPerInch, kDotsPerInch);
        // All outlines come before the first fill, or the outline of one run could cover the
        // letters of its neighbour.
        for (const auto& run : layout.runs)
            Stamp(*outlining, run.text, outline, cornerOf(run, stroke), *surface);
    }
    for (const auto& run : layout.runs) {
        Stamp(*filling, run.text, run.color.value_or(color), cornerOf(run, 0), *surface);
    }
    return Resized(std::move(surface), pixels);
}

SDL_Point Typeface::Overhang(const std::string& text) const {
    SDL_Point overhang{0, TTF_FontAscent(filling.get())};
    const std::u32string letters = Utf8::Decode(text);
    for (const char32_t& letter : letters) {
        int left = 0;
        int top = 0;
        TTF_GlyphMetrics32(filling.get(), letter, &left, nullptr, nullptr, &top, nullptr);
        // Only the first letter's reach to the left counts: a left edge of -3 moves the ink's
        // corner 3 pixels back.
        if (&letter == letters.data()) overhang.x = std::max(0, -left);
        overhang.y = std::max(overhang.y, top);
    }
    return overhang;
}

}  // namespace frostrow
