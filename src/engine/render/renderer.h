#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/screen.h"

namespace frostrow {

// Adds to the draw list in a renderer's own units, and drops what lies off the screen.
class Brush {
public:
    Brush(DrawList& list, const Placement& placement);

    void Picture(const PictureDraw& picture, Color tint = {}, const Affine& local = {}) const;
    void Text(const TextDraw& text, Color color) const;
    void Mesh(MeshDraw mesh, const Affine& local = {}) const;

    // Whether any of that box would be seen.
    bool Shows(Rect box, const Affine& local = {}) const;
    bool OnCanvas() const { return placement.onCanvas; }
    // From the renderer's units to pixels.
    const Affine& ToScreen() const { return placement.toScreen; }

private:
    DrawList& list;
    const Placement& placement;
    Rect visible;
};

// A component that is drawn. Disabling it hides it.
class Renderer : public Visual {
public:
    virtual void Draw(const Brush& brush) const = 0;
    // Draws, once, all else that it can show, so that it can be made before it is shown.
    virtual void Foresee(const Brush& /*brush*/) const {}
};

}  // namespace frostrow
