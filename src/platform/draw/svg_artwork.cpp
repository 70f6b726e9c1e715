/*
 * Turns the text of an SVG file into surfaces of an exact pixel size. The constructor splits off
 * the root tag and keeps its attributes, so that each drawing can write a new root with its own
 * size and viewBox. Large pictures are drawn in strips on several threads. A picture with a
 * data-slice border is first drawn whole at one scale, then cut into nine patches, whose corners
 * keep their size while the rest stretches.
 */
#include <algorithm>
#include <array>
#include <sstream>
#include <thread>
#include <vector>

#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/ports/assets.h"
#include "platform/draw/artwork.h"

namespace frostrow {

namespace {

constexpr std::size_t kLeastStripPixels = 100'000;

// Removes the attribute from the tag and gives its value.
std::string TakeAttribute(std::string& tag, std::string_view name) {
    // The leading space keeps "width" from matching inside "stroke-width", so other white space in
    // the tag must have become spaces before this.
    const std::string opening = fmt::format(" {}=\"", name);
    const std::size_t at = tag.find(opening);
    if (at == tag.npos) return "";
    const std::size_t valueAt = at + opening.size();
    std::string value = tag.substr(valueAt, tag.find('"', valueAt) - valueAt);
    tag.erase(at, opening.size() + value.size() + 1);
    return value;
}

std::vector<float> NumbersIn(const std::string& text) {
    std::istringstream stream(text);
    std::vector<float> numbers;
    for (float number = 0; stream >> number;) numbers.push_back(number);
    return numbers;
}

// Where the three bands of a sliced picture begin and end along one axis.
struct Bands {
    std::array<int, 4> from;
    std::array<int, 4> to;

    // Both borders are as wide in the target as in the source, so only the middle stretches: a
    // source of 10 and a target of 30 with borders of 4 give 0, 4, 6, 10 and 0, 4, 26, 30. With a
    // source of 8 the second border is cut to 3.
    Bands(int source, int target, float before, float after) {
        // The source keeps a middle to stretch, even where the two borders meet.
        const int first = std::min({RoundToInt(before), source - 1, target});
        const int last = std::min({RoundToInt(after), source - 1 - first, target - first});
        from = {0, first, source - last, source};
        to = {0, first, target - last, target};
    }
};

SDL_Rect Patch(const std::array<int, 4>& columns, const std::array<int, 4>& rows, int column, int row) {
    return {columns[column], rows[row], columns[column + 1] - columns[column], rows[row + 1] - rows[row]};
}

}  // namespace

SvgArtwork::SvgArtwork(std::string svg, std::string_view file) {
    constexpr std::string_view kRoot = "<svg";
    const std::size_t begin = svg.find(kRoot);
    // Without a root `begin` is npos, and a search from there gives npos too, so one check covers
    // a missing and an unclosed tag.
    const std::size_t end = svg.find('>', begin);
    if (end == svg.npos) throw AssetError(file, 0, "has no svg element");
    attributes = svg.substr(begin + kRoot.size(), end - begin - kRoot.size());
    body = svg.substr(end + 1);
    std::ranges::replace_if(
        attributes, [](unsigned char c) { return std::isspace(c); }, ' ');

    // RasteriseRows writes its own width, height and viewBox, and an attribute given twice would
    // make the tag malformed.
    TakeAttribute(attributes, "width");
    TakeAttribute(attributes, "height");
    const std::vector<float> view = NumbersIn(TakeAttribute(attributes, "viewBox"));
    if (view.size() != 4 || view[0] != 0 || view[1] != 0 || view[2] <= 0 || view[3] <= 0) {
        throw AssetError(file, 1, R"(needs a viewBox="0 0 W H")");
    }
    size = {view[2], view[3]};

    std::vector<float> widths = NumbersIn(TakeAttribute(attributes, "data-slice"));
    if (widths.empty()) return;
    // The braces make a copy, since assign must not be given a reference into the vector it fills.
    if (widths.size() == 1) widths.assign(4, float{widths[0]});
    if (widths.size() != 4 || std::ranges::min(widths) < 0) {
        throw AssetError(file, 1, "data-slice takes one width or four");
    }
    slice = Border{{widths[0], widths[1]}, {widths[2], widths[3]}};
}

Surface SvgArtwork::RasteriseRows(PixelSize pixels, int first, int count) const {
    // Asking the loader for a size would keep the proportions and leave a half-covered last row.
    const float rowHeight = size.y / static_cast<float>(pixels.height);
    // A strip is the same picture seen through a shorter viewBox: 64 units over 128 rows make 0.5
    // a row, so 32 rows from row 32 show 16 units from 16.
    const std::string svg = fmt::format(
        R"(<svg width="{}" height="{}" viewBox="0 {:f} {:f} {:f}" preserveAspectRatio="none"{}>{})",
        pixels.width, count, rowHeight * static_cast<float>(first), size.x,
        rowHeight * static_cast<float>(count), attributes, body);
    return AdoptSurface(IMG_LoadTyped_RW(StreamOf(svg), SDL_TRUE, "SVG"));
}

// A backdrop would take several frames' time, so the processor's cores each take a strip of it.
Surface SvgArtwork::RasteriseWhole(PixelSize pixels) const {
    // 300 by 300 pixels give 0 strips and are drawn on the calling thread; 1000 by 800 give at
    // most 8.
    const int strips =
        std::min({static_cast<int>(pixels.Area() / kLeastStripPixels), SDL_GetCPUCount(), pixels.height});
    if (strips <= 1) return RasteriseRows(pixels, 0, pixels.height);

    Surface whole = MakeSurface(pixels);
    std::vector<std::jthread> workers;
    workers.reserve(strips);
    for (int strip = 0; strip < strips; ++strip) {
        workers.emplace_back([&, strip] {
            // Each strip ends where the next begins, so no row is left out or written twice: 100
            // rows in 3 strips split at 33 and 66.
            const int first = pixels.height * strip / strips;
            const Surface rows = RasteriseRows(pixels, first, pixels.height * (strip + 1) / strips - first);
            for (int y = 0; rows && y < rows->h; ++y)
                std::copy_n(RowOf(*rows, y), rows->w, RowOf(*whole, first + y));
        });
    }
    // Destroying the threads joins them, which must happen before `whole` is handed out, as they
    // write to it by reference.
    workers.clear();
    return whole;
}

Surface SvgArtwork::Rasterise(Vec2 box, PixelSize pixels) const {
    if (!slice) return RasteriseWhole(pixels);

    // In a box too small for the border the corners shrink in proportion, and so stay round.
    const Vec2 border = slice->leftTop + slice->rightBottom;
    // Borders of 16 on both sides of a box 24 wide need 32, so the corners shrink to 0.75 and are
    // 12 wide.
    const float shrink = 1 / std::max({1.0f, border.x / box.x, border.y / box.y});
    const Vec2 scale = pixels.ToVec2() * Vec2{shrink / box.x, shrink / box.y};
    const Surface whole = RasteriseWhole(
        {std::max(1, RoundToInt(size.x * scale.x)), std::max(1, RoundToInt(size.y * scale.y))});
    if (!whole) return nullptr;

    const Bands columns(whole->w, pixels.width, slice->leftTop.x * scale.x, slice->rightBottom.x * scale.x);
    const Bands rows(whole->h, pixels.height, slice->leftTop.y * scale.y, slice->rightBottom.y * scale.y);
    Surface result = MakeSurface(pixels);
    for (int patch = 0; patch < 9; ++patch) {
        const SDL_Rect from = Patch(columns.from, rows.from, patch % 3, patch / 3);
        const SDL_Rect to = Patch(columns.to, rows.to, patch % 3, patch / 3);
        if (SDL_RectEmpty(&from) || SDL_RectEmpty(&to)) continue;
        // Filtering needs two pixels each way to blend between.
        const auto stretch = from.w > 1 && from.h > 1 ? SDL_SoftStretchLinear : SDL_SoftStretch;
        stretch(whole.get(), &from, result.get(), &to);
    }
    return result;
}

}  // namespace frostrow
