/*
 * Makes, converts, turns and scales SDL surfaces, and adapts bytes and colours to SDL. Surfaces
 * travel as owning handles, so a function that takes one frees it unless it hands it back.
 */
#include "platform/sdl.h"

#include <stdexcept>

#include <fmt/format.h>

namespace frostrow {

void ThrowSdlError(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

Surface MakeSurface(PixelSize size) {
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, kPixelFormat));
    if (!surface) ThrowSdlError("cannot make a picture");
    return surface;
}

Surface AdoptSurface(SDL_Surface* surface) {
    // Owned from the start, so the original is freed on the way out once a converted copy exists.
    Surface owned(surface);
    if (!owned || owned->format->format == kPixelFormat) return owned;
    return Surface(SDL_ConvertSurfaceFormat(surface, kPixelFormat, 0));
}

Surface TurnedAQuarter(Surface surface, bool clockwise) {
    if (!surface) return surface;
    // RowOf steps in 32-bit pixels, so the source must have four bytes a pixel.
    Surface turned(SDL_CreateRGBSurfaceWithFormat(0, surface->h, surface->w, 32, surface->format->format));
    if (!turned) return turned;
    // Clockwise, the left column becomes the top row; anticlockwise, the right one does.
    for (int y = 0; y < turned->h; ++y) {
        Uint32* row = RowOf(*turned, y);
        for (int x = 0; x < turned->w; ++x) {
            row[x] =
                clockwise ? RowOf(*surface, surface->h - 1 - x)[y] : RowOf(*surface, x)[surface->w - 1 - y];
        }
    }
    return turned;
}

Surface Resized(Surface surface, PixelSize size) {
    // Linear filtering skips pixels when it shrinks by more than half at once.
    while (surface && PixelSize{surface->w, surface->h} != size) {
        // Each axis at most halves per pass: a width of 1000 reaches 200 by way of 500 and 250.
        // Growing takes a single pass, as the target is then the larger value.
        Surface next =
            MakeSurface({std::max(size.width, surface->w / 2), std::max(size.height, surface->h / 2)});
        SDL_SoftStretchLinear(surface.get(), nullptr, next.get(), nullptr);
        surface = std::move(next);
    }
    return surface;
}

SDL_RWops* StreamOf(std::string_view bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

SDL_Color ToSdl(Color color) {
    const auto byte = [](float channel) {
        // Clamping comes first because a Uint8 cannot hold more than 255; 0.5 gives 127.5 and
        // rounds to 128.
        return static_cast<Uint8>(RoundToInt(std::clamp(channel, 0.0f, 1.0f) * 255));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace frostrow
