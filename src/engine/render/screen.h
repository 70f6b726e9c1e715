#pragma once

#include <optional>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/scene/object.h"

namespace frostrow {

// Where something appears on the screen.
struct Placement {
    Affine toScreen;
    float alpha = 1;
    std::optional<Rect> clip;
    bool onCanvas = false;
};

// Which row counts for one that stands between two. Rows lie a cell apart, on the half cells.
enum class SortRow { AsPlaced, Nearer, Farther };

// A component that has a place on the screen: it is drawn there, or pressed.
class Visual : public Component {
public:
    // Whether all below its object is cut at the object's box.
    virtual bool Clips() const { return false; }

    // Under a canvas, hierarchy order decides what is in front. In the world the higher `sortingOrder`
    // is in front, and among equals what stands lower on the screen.
    int sortingOrder = 0;
    // The object whose height counts for that, when not its own: a body that hops keeps its row.
    Ref<Object> sortAnchor;
    // Puts it this far toward the viewer, in cells.
    float sortBias = 0;
    // What is never to be hidden counts as nearer, and what may be hidden as farther.
    SortRow sortRow = SortRow::AsPlaced;
};

// The current runtime's display.
namespace Screen {

struct Entry {
    Visual* visual;
    Placement placement;
};

// In pixels.
Vec2 Size();
void SetSize(Vec2 pixels);

// Maps the space that the object's Position() is in, the world's or its canvas's, to pixels.
Affine SpaceOf(const Object& object);
Vec2 PixelOf(const Object& object);
// The Position() that would put `object` on that pixel.
Vec2 PositionAt(Vec2 pixel, const Object& object);

// Every running visual, back to front.
std::vector<Entry> Arrange();
// The picture of this frame. Drawing changes nothing in the game.
DrawList Draw();

}  // namespace Screen

}  // namespace frostrow
