/*
 * Draws into a surface in memory through SDL's software renderer and saves it as a PNG. The
 * surface, the renderer and the painter are made in that order, as each uses the one before, and
 * destroyed in reverse.
 */
#include "platform/draw/offscreen.h"

#include <SDL_image.h>

namespace frostrow {

namespace {

SdlRenderer RendererFor(SDL_Surface& surface) {
    SdlRenderer renderer(SDL_CreateSoftwareRenderer(&surface));
    if (!renderer) ThrowSdlError("cannot draw");
    return renderer;
}

}  // namespace

Offscreen::Offscreen(PixelSize size, PictureLibrary& pictures, const std::filesystem::path& font)
    : surface(MakeSurface(size)), renderer(RendererFor(*surface)), painter(*renderer, pictures, font) {}

void Offscreen::SavePng(const std::filesystem::path& file) const {
    // Blending leaves the alpha of the screen a little short of solid.
    const Surface solid(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGB24, 0));
    if (!solid || IMG_SavePNG(solid.get(), file.c_str()) != 0) ThrowSdlError("cannot write " + file.string());
}

}  // namespace frostrow
