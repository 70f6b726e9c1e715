/*
 * Finds what is on the screen, in which order, and builds the frame's draw list from it. Draw
 * calls Arrange, which walks the tree under each root with Collect, passing transform, alpha and
 * clip downward, and then sorts the visuals back to front. The screen size and the last camera
 * drawn are kept in the runtime's Display.
 */
#include "engine/render/screen.h"

#include <cmath>
#include <limits>

#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/renderer.h"
#include "engine/scene/runtime.h"

namespace frostrow {
namespace {

struct Display {
    Vec2 size{1280, 720};
    // The camera of the last frame drawn.
    Ref<const Camera> drawnBy;
};

struct Sortable {
    int order;
    float nearness;
    Screen::Entry entry;
};

Affine SpaceOf(const Canvas* canvas) {
    if (canvas) return canvas->ToScreen();
    const Camera* camera = Camera::Main();
    return camera ? camera->ToScreen() : Camera::ToScreen({}, Camera::kDefaultSize);
}

// A height of 2.8 counts as row 2.5 when Nearer and as 3.5 when Farther, while 2.5 stays 2.5 in
// both.
float RowOf(float height, SortRow row) {
    // A hair, so that one that stands on its row, give or take a rounding, keeps it.
    constexpr float kOnTheRow = 1e-3f;
    switch (row) {
        case SortRow::AsPlaced: return height;
        case SortRow::Nearer: return std::floor(height - 0.5f + kOnTheRow) + 0.5f;
        case SortRow::Farther: return std::ceil(height - 0.5f - kOnTheRow) + 0.5f;
    }
    return height;
}

Sortable Sorted(Visual& visual, const Placement& placement, const Canvas* canvas) {
    // All visuals of a canvas get its order and the same nearness, so their own sortingOrder does
    // not count. The highest nearness also puts them in front of world visuals of equal order.
    if (canvas) return {canvas->sortingOrder, std::numeric_limits<float>::max(), {&visual, placement}};
    const float height = visual.sortAnchor ? visual.sortAnchor->Position().y : visual.Position().y;
    // Negating the row makes the lower one nearer: row 1.5 gives -1.5 and is drawn after row 2.5
    // with -2.5.
    return {visual.sortingOrder, visual.sortBias - RowOf(height, visual.sortRow), {&visual, placement}};
}

// The placement is a copy, so changes for one object reach its children but not its siblings. An
// inactive object drops its whole subtree.
void Collect(const Object& object, Placement placement, const Canvas* canvas, std::vector<Sortable>& found) {
    if (!object.IsActiveInHierarchy()) return;
    placement.toScreen = placement.toScreen * object.ToParent();
    placement.alpha *= object.alpha;

    bool clips = false;
    for (const auto& component : object.Components()) {
        auto* visual = dynamic_cast<Visual*>(component.get());
        if (!visual || !visual->IsRunning()) continue;
        found.push_back(Sorted(*visual, placement, canvas));
        clips |= visual->Clips();
    }
    // The object's own visuals are recorded by now, so the cut applies only to its children,
    // within any clip from above.
    if (clips) {
        const Rect box = placement.toScreen.Apply(Rect::Around({}, object.Size()));
        placement.clip = placement.clip ? placement.clip->Intersection(box) : box;
    }
    for (const auto& child : object.ChildList()) Collect(*child, placement, canvas, found);
}

}  // namespace

Vec2 Screen::Size() { return Static<Display>().size; }

void Screen::SetSize(Vec2 pixels) {
    // At least one pixel each way, since the sizes are divided by.
    const Vec2 size{std::max(pixels.x, 1.0f), std::max(pixels.y, 1.0f)};
    // The new size is stored before the canvases refit, because FitScreen reads it.
    if (std::exchange(Static<Display>().size, size) == size) return;
    for (const Object* root : RootObjects()) {
        if (auto* canvas = root->Get<Canvas>()) canvas->FitScreen();
    }
}

Affine Screen::SpaceOf(const Object& object) { return frostrow::SpaceOf(object.GetInParents<Canvas>()); }

Vec2 Screen::PixelOf(const Object& object) { return SpaceOf(object).Apply(object.Position()); }

Vec2 Screen::PositionAt(Vec2 pixel, const Object& object) { return SpaceOf(object).Inverse().Apply(pixel); }

std::vector<Screen::Entry> Screen::Arrange() {
    std::vector<Sortable> found;
    for (const Object* root : RootObjects()) {
        const Canvas* canvas = root->Get<Canvas>();
        Collect(*root, {.toScreen = frostrow::SpaceOf(canvas), .onCanvas = canvas != nullptr}, canvas, found);
    }
    // Stability keeps hierarchy order among equals, so a child is drawn over its parent.
    std::ranges::stable_sort(found, {},
                             [](const Sortable& item) { return std::pair(item.order, item.nearness); });

    std::vector<Entry> entries;
    entries.reserve(found.size());
    for (const Sortable& item : found) entries.push_back(item.entry);
    return entries;
}

DrawList Screen::Draw() {
    const Camera* camera = Camera::Main();
    DrawList list{camera ? camera->background : Color::Hex(0)};
    Ref<const Camera>& drawnBy = Static<Display>().drawnBy;
    // Compared before drawnBy is replaced, so a camera's first frame is not patient.
    list.patient = camera && camera->patient && drawnBy.Get() == camera;
    drawnBy = camera;
    DrawList ahead;
    for (const auto& [visual, placement] : Arrange()) {
        const auto* renderer = dynamic_cast<const Renderer*>(visual);
        // Arrange also returns visuals that are not renderers.
        if (!renderer || placement.alpha <= 0) continue;
        renderer->Draw(Brush(list, placement));
        renderer->Foresee(Brush(ahead, placement));
    }
    list.ahead = std::move(ahead.items);
    return list;
}

}  // namespace frostrow
