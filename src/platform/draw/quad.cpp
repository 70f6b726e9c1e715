#include "platform/draw/quad.h"

#include <numbers>

namespace frostrow {

namespace {

// Sizes and edges that differ by less than this many pixels differ only by rounding.
constexpr float kRoundingError = 0.02f;
// Keeps a wild transform within what an int holds.
constexpr float kFarthestPixel = 1 << 24;

// Whether turning the quad moves none of its corners by a visible amount.
bool IsUpright(const Quad& quad) {
    constexpr float kUnnoticed = 0.5f;
    const Vec2 size = quad.shown.Size();
    return std::abs(quad.toScreen.xAxis.y) * size.x + std::abs(quad.toScreen.yAxis.x) * size.y < kUnnoticed;
}

// From the item's units to the sprite's pixels.
Affine ToSprite(Rect whole, PixelSize sprite) {
    const Vec2 scale{sprite.ToVec2().x / whole.Size().x, -sprite.ToVec2().y / whole.Size().y};
    return Affine::From(-Vec2{whole.min.x, whole.max.y} * scale, 0, scale);
}

Rect ToRect(SDL_Rect rect) {
    const Vec2 corner{static_cast<float>(rect.x), static_cast<float>(rect.y)};
    return {corner, corner + PixelSize{rect.w, rect.h}.ToVec2()};
}

void Prepare(const Sprite& sprite, SDL_Color tint, bool coversItsBox) {
    const bool solid = coversItsBox && sprite.opaque && tint.a == SDL_ALPHA_OPAQUE;
    SDL_SetTextureBlendMode(sprite.texture.get(), solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(sprite.texture.get(), tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(sprite.texture.get(), tint.a);
}

void Copy(SDL_Renderer& renderer, const Sprite& sprite, SDL_Rect from, SDL_Rect to, const Affine& toScreen) {
    if (SDL_RectEmpty(&from) || SDL_RectEmpty(&to)) return;
    const int flip =
        (toScreen.xAxis.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (toScreen.yAxis.y > 0 ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyEx(&renderer, sprite.texture.get(), &from, &to, 0, nullptr,
                     static_cast<SDL_RendererFlip>(flip));
}

// A sprite is up to a pixel larger than its box. A tile is cut there; all else keeps its last row.
void CopyUnscaled(SDL_Renderer& renderer, const Sprite& sprite, const Quad& quad) {
    const SDL_Rect box = SnapToPixels(quad.toScreen.Apply(quad.whole));
    const SDL_Rect all{box.x, box.y, sprite.size.width, sprite.size.height};
    SDL_Rect to = all;
    if (sprite.abuts || quad.shown != quad.whole) {
        const SDL_Rect shown = SnapToPixels(quad.toScreen.Apply(quad.shown));
        if (!SDL_IntersectRect(&all, &shown, &to)) return;
    }
    SDL_Rect from{to.x - all.x, to.y - all.y, to.w, to.h};
    if (quad.toScreen.xAxis.x < 0) from.x = all.w - from.x - from.w;
    if (quad.toScreen.yAxis.y > 0) from.y = all.h - from.y - from.h;
    Copy(renderer, sprite, from, to, quad.toScreen);
}

// SDL turns a rectangle but cannot shear it; a sheared one keeps its sides' lengths and its base.
void CopyTurned(SDL_Renderer& renderer, const Sprite& sprite, SDL_Rect from, const Affine& spriteToScreen) {
    const Vec2 across = spriteToScreen.xAxis;
    const Vec2 down = spriteToScreen.yAxis;
    const bool mirrored = across.x * down.y < across.y * down.x;
    const double degrees = std::atan2(across.y, across.x) * 180 / std::numbers::pi;

    // Scaling as well costs a second pass, which a single pixel is not worth.
    Vec2 size = ToRect(from).Size() * Vec2{across.Length(), down.Length()};
    const Vec2 change = size - ToRect(from).Size();
    if (std::max(std::abs(change.x), std::abs(change.y)) < 1) size = ToRect(from).Size();

    const Vec2 corner = spriteToScreen.Apply(ToRect(from).Centre()) - size / 2;
    const SDL_Rect to{RoundToInt(corner.x), RoundToInt(corner.y), RoundToInt(size.x), RoundToInt(size.y)};
    if (SDL_RectEmpty(&to)) return;
    SDL_RenderCopyEx(&renderer, sprite.texture.get(), &from, &to, degrees, nullptr,
                     mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

// Covers the box with copies of the sprite, cut at its right and lower edges.
void Tile(SDL_Renderer& renderer, const Sprite& sprite, SDL_Rect box) {
    for (int y = box.y; y < box.y + box.h; y += sprite.size.height) {
        for (int x = box.x; x < box.x + box.w; x += sprite.size.width) {
            const SDL_Rect to{x, y, std::min(sprite.size.width, box.x + box.w - x),
                              std::min(sprite.size.height, box.y + box.h - y)};
            const SDL_Rect from{0, 0, to.w, to.h};
            SDL_RenderCopy(&renderer, sprite.texture.get(), &from, &to);
        }
    }
}

// Where a ray leaves the square from -1 to 1, after that share of a turn from straight up.
Vec2 OnSquare(float turns) {
    const float radians = turns * 2 * std::numbers::pi_v<float>;
    const Vec2 ray{std::sin(radians), std::cos(radians)};
    return ray / std::max(std::abs(ray.x), std::abs(ray.y));
}

}  // namespace

SDL_Rect SnapToPixels(Rect box) {
    const auto snap = [](float edge) {
        return RoundToInt(std::clamp(edge + kRoundingError, -kFarthestPixel, kFarthestPixel));
    };
    const SDL_Point corner{snap(box.min.x), snap(box.min.y)};
    return {corner.x, corner.y, snap(box.max.x) - corner.x, snap(box.max.y) - corner.y};
}

PixelSize Quad::SpriteSize() const {
    const auto cover = [](float pixels) {
        return static_cast<int>(std::ceil(std::clamp(pixels - kRoundingError / 4, 1.0f, kFarthestPixel)));
    };
    return {cover(whole.Size().x * toScreen.xAxis.Length()), cover(whole.Size().y * toScreen.yAxis.Length())};
}

void Quad::Fill(SDL_Renderer& renderer, const Sprite* plain) const {
    if (!IsUpright(*this)) return DrawSector(renderer, nullptr, 1);
    const SDL_Color color = ToSdl(tint);
    const SDL_Rect box = SnapToPixels(toScreen.Apply(shown));
    if (SDL_RectEmpty(&box)) return;
    if (plain && color.a < SDL_ALPHA_OPAQUE) {
        Prepare(*plain, {SDL_MAX_UINT8, SDL_MAX_UINT8, SDL_MAX_UINT8, color.a}, false);
        return Tile(renderer, *plain, box);
    }
    SDL_SetRenderDrawBlendMode(&renderer,
                               color.a == SDL_ALPHA_OPAQUE ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(&renderer, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(&renderer, &box);
}

void Quad::Draw(SDL_Renderer& renderer, const Sprite& sprite, Rect visible) const {
    const bool upright = IsUpright(*this);
    Prepare(sprite, ToSdl(tint), upright);
    if (upright && sprite.size == SpriteSize()) return CopyUnscaled(renderer, sprite, *this);

    // The software renderer scales and turns all that it is given, also what lies off the screen.
    const Affine toSprite = ToSprite(whole, sprite.size);
    const Affine spriteToScreen = toScreen * toSprite.Inverse();
    const Rect needed = spriteToScreen.Inverse().Apply(visible);
    const SDL_Rect from =
        SnapToPixels(toSprite.Apply(shown).Intersection({needed.min - Vec2{1, 1}, needed.max + Vec2{1, 1}}));
    if (SDL_RectEmpty(&from)) return;
    if (!upright) return CopyTurned(renderer, sprite, from, spriteToScreen);
    Copy(renderer, sprite, from, SnapToPixels(spriteToScreen.Apply(ToRect(from))), toScreen);
}

void Quad::DrawSector(SDL_Renderer& renderer, const Sprite* sprite, float share) const {
    const Affine toTexture = ToSprite(whole, {1, 1});
    const auto vertex = [&](Vec2 onSquare) {
        const Vec2 point = shown.Centre() + onSquare * shown.Size() / 2;
        const Vec2 pixel = toScreen.Apply(point);
        const Vec2 texel = Rect{{0, 0}, {1, 1}}.Clamp(toTexture.Apply(point));
        return SDL_Vertex{{pixel.x, pixel.y}, ToSdl(tint), {texel.x, texel.y}};
    };

    // An eighth of a turn never passes a corner.
    constexpr int kSlices = 8;
    std::vector<SDL_Vertex> fan;
    for (int slice = 0; static_cast<float>(slice) < share * kSlices; ++slice) {
        const float from = static_cast<float>(slice) / kSlices;
        const float to = std::min(share, from + 1.0f / kSlices);
        fan.insert(fan.end(), {vertex({}), vertex(OnSquare(from)), vertex(OnSquare(to))});
    }
    if (sprite) Prepare(*sprite, ToSdl({}), false);
    SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(&renderer, sprite ? sprite->texture.get() : nullptr, fan.data(),
                       static_cast<int>(fan.size()), nullptr, 0);
}

}  // namespace frostrow
