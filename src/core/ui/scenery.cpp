/*
 * Per-frame and wake-up adjustments to how a scene looks: a turning picture, a rig that rests out
 * of view, and a canvas and camera fitted to the screen.
 */
#include "core/ui/scenery.h"

#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/scene/time.h"

namespace frostrow {
namespace {

// No rig reaches beyond this box around its origin.
constexpr Vec2 kRigExtent{4, 4};

}  // namespace

void SunEffect::Update() {
    ItemGraphics->SetRotation(ItemGraphics->Rotation() + static_cast<float>(RotateSpeed) * Time::Delta());
}

void ACTIVE::Update() {
    const Camera* camera = Camera::Main();
    skeletonAnimation->SetEnabled(camera && camera->View().Overlaps(Rect::Around(Position(), kRigExtent)));
}

void CanvasFollowDevice::Awake() {
    if (!IsEnabled()) return;
    const float aspect = IsInvert ? 1 / Camera::Aspect() : Camera::Aspect();
    // Finds the neighbouring rows that enclose the aspect. The upper bound is exclusive, so the
    // two rows differ and the division below cannot be by zero.
    const auto below = std::ranges::adjacent_find(Resolutions, [aspect](const auto& a, const auto& b) {
        return a.Aspect <= aspect && aspect < b.Aspect;
    });
    if (below == Resolutions.end()) return;

    const ResolutionInfor& above = *std::next(below);
    // An aspect of 1.6 lies about 0.6 of the way from 1.334 to 1.778, giving a match near 0.3 and
    // a camera size near 5.67.
    const float share = (aspect - below->Aspect) / (above.Aspect - below->Aspect);
    if (Canvas* canvas = Owner().Get<Canvas>()) canvas->SetMatch(Lerp(below->Scaler, above.Scaler, share));
    if (Camera* camera = Find<Camera>()) camera->size = Lerp(below->CamSize, above.CamSize, share);
}

}  // namespace frostrow
