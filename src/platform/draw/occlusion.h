#pragma once

#include <optional>
#include <vector>

#include "platform/draw/sprite_cache.h"

namespace frostrow {

// Opaque boxes of the screen, gathered from the front of a draw list to its back. What lies wholly within
// one would change no pixel, as a scene does under the wipe, or a page under one that fills the screen.
class Occluders final {
public:
    explicit Occluders(PixelSize screen) : smallest(static_cast<float>(screen.Area()) * kShareOfScreen) {}

    // Keeps only large boxes, and few: they hide nearly all that can be hidden.
    void Add(Rect solid);
    bool Hide(Rect reach) const;

private:
    static constexpr float kShareOfScreen = 1.0f / 16;
    static constexpr std::size_t kMost = 4;

    float smallest;
    std::vector<Rect> boxes;
};

// The part of a sprite that lying at `whole`, in its item's units, hides what lies behind it: its longest
// run of rows that are opaque from edge to edge.
std::optional<Rect> SolidPart(const Sprite& sprite, Rect whole);

}  // namespace frostrow
