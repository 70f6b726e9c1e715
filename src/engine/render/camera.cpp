/*
 * Keeps track of the main camera, maps world units to pixels, and moves a camera after its
 * targets. The controller follows in LateUpdate, and dead targets are dropped before they are
 * counted.
 */
#include "engine/render/camera.h"

#include "engine/render/screen.h"
#include "engine/scene/runtime.h"
#include "engine/scene/time.h"

namespace frostrow {
namespace {

struct MainCamera {
    Ref<Camera> camera;
};

}  // namespace

Camera* Camera::Main() { return Static<MainCamera>().camera.Get(); }

Affine Camera::ToScreen(Vec2 centre, float size) {
    // At size 5 on a 720 pixel high screen a unit is 72 pixels; y is negated because pixels count
    // downward.
    const Vec2 scale = Vec2{1, -1} * (Screen::Size().y / (2 * size));
    return Affine::From(Screen::Size() / 2 - centre * scale, 0, scale);
}

float Camera::Aspect() { return Screen::Size().x / Screen::Size().y; }

void Camera::OnEnable() { Static<MainCamera>().camera = this; }

void CameraController::AddTarget(Object& target) {
    std::erase(targets, nullptr);
    targets.emplace_back(target);
    if (targets.size() == 1 && IsEnabled()) Follow(1);
}

// The exponential makes two half-length frames cover the same way as one whole frame.
void CameraController::LateUpdate() { Follow(1 - std::exp(-Time::UnscaledDelta() / lag)); }

void CameraController::Follow(float share) {
    std::erase(targets, nullptr);
    Vec2 goal = Position();
    if (!targets.empty()) {
        Vec2 sum;
        for (const Ref<Object>& target : targets) sum += target->Position();
        goal = sum / static_cast<float>(targets.size()) + offset;
    }
    if (bounds) {
        // Bounds from 0 to 30 in height and a view 10 high leave the centre 5 to 25.
        const Vec2 half = Owner().Get<Camera>()->View().Size() / 2;
        goal = Rect{bounds->min + half, bounds->max - half}.Clamp(goal);
    }
    SetPosition(Lerp(Position(), goal, targets.empty() ? 1 : share));
}

}  // namespace frostrow
