/*
 * Turns what a renderer draws into draw list items: the placement's transform is joined with the
 * local one, its alpha is multiplied in and its clip attached. Pictures and texts outside the
 * visible pixels are left out.
 */
#include "engine/render/renderer.h"

namespace frostrow {

// Both references are kept, so the list and the placement must outlive the brush.
Brush::Brush(DrawList& list, const Placement& placement)
    : list(list), placement(placement), visible(placement.clip.value_or(Rect{{}, Screen::Size()})) {}

void Brush::Picture(const PictureDraw& picture, Color tint, const Affine& local) const {
    // Only the painter knows a natural size.
    if (picture.fit != Fit::Natural && !Shows(Rect::Around({}, picture.box), local)) return;
    list.items.push_back(
        {placement.toScreen * local, tint.WithAlpha(tint.a * placement.alpha), placement.clip, picture});
}

void Brush::Text(const TextDraw& text, Color color) const {
    if (text.text.empty() || !Shows(Rect::Around({}, text.box))) return;
    list.items.push_back(
        {placement.toScreen, color.WithAlpha(color.a * placement.alpha), placement.clip, text});
}

// Meshes are added without a visibility test; a renderer can ask Shows first.
void Brush::Mesh(MeshDraw mesh, const Affine& local) const {
    list.items.push_back(
        {placement.toScreen * local, Color{.a = placement.alpha}, placement.clip, std::move(mesh)});
}

bool Brush::Shows(Rect box, const Affine& local) const {
    return (placement.toScreen * local).Apply(box).Overlaps(visible);
}

}  // namespace frostrow
