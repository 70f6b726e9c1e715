#include <gtest/gtest.h>

#include "engine/ports/assets.h"
#include "platform/draw/picture_library.h"
#include "scenes/menu/menu_parts.h"

namespace frostrow {
namespace {

// In a shadow, a faint pixel is a glow rather than a shape: a figure shows mostly solid, with its ground
// shadow and its outline's soft edge.
constexpr float kMostFaintPixels = 0.3f;
constexpr Uint8 kSolid = 230;

TEST(GalleryTest, EveryFigureCastsAShadowOfItsShape) {
    const Assets assets("assets");
    PictureLibrary pictures(assets, [](const std::string& line) { ADD_FAILURE() << line; });
    constexpr PixelSize kPixels{128, 128};
    for (const char* figure : GalleryFigures()) {
        const Artwork* artwork = pictures.Find(figure);
        ASSERT_TRUE(artwork) << figure;
        const Surface surface = artwork->Rasterise(artwork->Size(), kPixels);
        ASSERT_TRUE(surface) << figure;
        int drawn = 0;
        int faint = 0;
        for (int y = 0; y < surface->h; ++y) {
            for (int x = 0; x < surface->w; ++x) {
                Uint8 red = 0;
                Uint8 green = 0;
                Uint8 blue = 0;
                Uint8 alpha = 0;
                SDL_GetRGBA(RowOf(*surface, y)[x], surface->format, &red, &green, &blue, &alpha);
                drawn += alpha > 0;
                faint += alpha > 0 && alpha < kSolid;
            }
        }
        EXPECT_LT(static_cast<float>(faint), static_cast<float>(drawn) * kMostFaintPixels) << figure;
    }
}

}  // namespace
}  // namespace frostrow
