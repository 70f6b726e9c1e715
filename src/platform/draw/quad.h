#pragma once

#include "engine/render/draw_list.h"
#include "platform/draw/sprite_cache.h"

namespace frostrow {

// A sprite or a plain colour, placed on the screen. It picks the cheapest call that draws it well.
struct Quad {
    Affine toScreen;
    // Where the whole sprite lies, in the item's units.
    Rect whole;
    // The part of that to draw.
    Rect shown;
    Color tint;

    // The size at which a sprite's pixels match the screen's.
    PixelSize SpriteSize() const;

    // `plain` is an opaque sprite of the tint's colour, which SDL blends several times faster than a fill
    // of a colour that is not opaque.
    void Fill(SDL_Renderer& renderer, const Sprite* plain) const;
    // `visible` is the part of the screen that can be painted.
    void Draw(SDL_Renderer& renderer, const Sprite& sprite, Rect visible) const;
    // Draws a share of a full turn, clockwise from the top. Without a sprite it is the plain tint.
    void DrawSector(SDL_Renderer& renderer, const Sprite* sprite, float share) const;
};

// Rounds each edge by itself, so that boxes that meet leave no gap and do not overlap.
SDL_Rect SnapToPixels(Rect box);

}  // namespace frostrow
