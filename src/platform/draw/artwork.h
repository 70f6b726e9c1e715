#pragma once

#include <optional>
#include <string>

#include "platform/sdl.h"

namespace frostrow {

// A picture as its file gives it, ready to be turned into pixels at any size.
class Artwork {
public:
    virtual ~Artwork() = default;

    // In the picture's own pixels.
    virtual Vec2 Size() const = 0;
    // Whether it has a border that keeps its width while the middle stretches.
    virtual bool IsSliced() const { return false; }
    // The picture as it fills a box of that many units, in exactly that many pixels. Null on failure.
    virtual Surface Rasterise(Vec2 box, PixelSize pixels) const = 0;
};

class SvgArtwork final : public Artwork {
public:
    // Throws AssetError, naming `file`, when the root element is not as docs/art.md asks.
    SvgArtwork(std::string svg, std::string_view file);

    Vec2 Size() const override { return size; }
    bool IsSliced() const override { return slice.has_value(); }
    Surface Rasterise(Vec2 box, PixelSize pixels) const override;

private:
    struct Border {
        Vec2 leftTop;
        Vec2 rightBottom;
    };

    Surface RasteriseRows(PixelSize pixels, int first, int count) const;
    Surface RasteriseWhole(PixelSize pixels) const;

    // All that follows the root's opening tag.
    std::string body;
    // The root's attributes but those that give its size.
    std::string attributes;
    Vec2 size;
    std::optional<Border> slice;
};

// A PNG or JPEG from outside. It stays compressed until it is drawn.
class BitmapArtwork final : public Artwork {
public:
    static constexpr std::size_t kMaxBytes = 4 << 20;
    static constexpr int kMaxSide = 2048;

    // Null for other data, for damaged data and beyond the limits.
    static std::unique_ptr<BitmapArtwork> From(std::string_view bytes);

    BitmapArtwork(std::string_view bytes, PixelSize size) : bytes(bytes), size(size) {}

    Vec2 Size() const override { return size.ToVec2(); }
    Surface Rasterise(Vec2 box, PixelSize pixels) const override;

private:
    std::string bytes;
    PixelSize size;
};

}  // namespace frostrow
