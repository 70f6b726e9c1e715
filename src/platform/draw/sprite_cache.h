#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/sdl.h"

namespace frostrow {

// A picture or a text in pixels, held by the renderer.
struct Sprite {
    Texture texture;
    PixelSize size;
    // Needs no blending.
    bool opaque = false;
    // Runs up to its right or lower edge, as a tile does, so it must not overlap its neighbour.
    bool abuts = false;
};

// Keeps sprites at the sizes at which they are shown. While a size changes from frame to frame, a near
// one stands in; the exact one is made once it has come to rest.
class SpriteCache final {
public:
    using Rasterise = std::function<Surface(PixelSize)>;

    explicit SpriteCache(SDL_Renderer& renderer) : renderer(renderer) {}

    // In a `still` frame nothing stands in.
    void BeginFrame(PixelSize screen, bool still);
    // Valid until the next call. Null when `rasterise` fails.
    const Sprite* Get(std::string_view key, PixelSize size, const Rasterise& rasterise);
    // Drops the sprites unused for longest until the rest fit the budget.
    void EndFrame();
    void Clear();

    std::size_t Bytes() const { return bytes; }
    std::size_t RasterisedCount() const { return rasterised; }

private:
    struct Kept {
        Sprite sprite;
        std::int64_t lastUsed = 0;
    };
    // A size that was asked for in every frame from `since` to `last`, and that no sprite has.
    struct Wish {
        PixelSize size;
        std::int64_t since = 0;
        std::int64_t last = 0;
    };
    struct Entry {
        std::vector<Kept> sizes;
        std::vector<Wish> wishes;
    };

    bool HasSettled(Entry& entry, PixelSize size) const;
    PixelSize WithinLimits(Vec2 size) const;
    const Sprite* Add(Entry& entry, PixelSize size, const Rasterise& rasterise);

    SDL_Renderer& renderer;
    std::map<std::string, Entry, std::less<>> entries;
    PixelSize screen;
    bool still = false;
    std::int64_t frame = 0;
    std::size_t pixelsMadeThisFrame = 0;
    std::size_t bytes = 0;
    std::size_t rasterised = 0;
};

}  // namespace frostrow
