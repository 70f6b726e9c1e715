#pragma once

#include <memory>
#include <string_view>

#include <SDL.h>

#include "engine/base/math.h"
#include "platform/handle.h"

namespace frostrow {

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;
using Texture = Handle<SDL_Texture, SDL_DestroyTexture>;
using SdlRenderer = Handle<SDL_Renderer, SDL_DestroyRenderer>;

// Every surface has this format, for which SDL has its fastest blitters. Alpha is not premultiplied.
constexpr SDL_PixelFormatEnum kPixelFormat = SDL_PIXELFORMAT_ARGB8888;

struct PixelSize {
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(PixelSize, PixelSize) = default;
    constexpr Vec2 ToVec2() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    constexpr std::size_t Area() const { return static_cast<std::size_t>(width) * height; }
};

// Throws a std::runtime_error of `what` and SDL's reason.
[[noreturn]] void ThrowSdlError(std::string_view what);

// A transparent surface.
Surface MakeSurface(PixelSize size);
// Takes over a surface that SDL made, converting it to kPixelFormat. Null stays null.
Surface AdoptSurface(SDL_Surface* surface);
// Turns a picture a quarter of a turn. Null stays null.
Surface TurnedAQuarter(Surface surface, bool clockwise);
// Scales smoothly. Null stays null.
Surface Resized(Surface surface, PixelSize size);
inline Uint32* RowOf(const SDL_Surface& surface, int y) {
    return static_cast<Uint32*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * (surface.pitch / 4);
}

// A stream for one of SDL's loaders to read and free. The bytes are not copied.
SDL_RWops* StreamOf(std::string_view bytes);
SDL_Color ToSdl(Color color);

inline int RoundToInt(float value) { return static_cast<int>(std::floor(value + 0.5f)); }

}  // namespace frostrow
