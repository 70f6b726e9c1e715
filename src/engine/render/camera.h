#pragma once

#include <optional>
#include <vector>

#include "engine/scene/object.h"

namespace frostrow {

// Shows the world around its object's position.
class Camera final : public Component {
public:
    static constexpr float kDefaultSize = 5;

    // The camera that was enabled last, or null.
    static Camera* Main();
    static Affine ToScreen(Vec2 centre, float size);
    // The screen's width over its height.
    static float Aspect();

    Affine ToScreen() const { return ToScreen(Position(), size); }
    // The part of the world that is seen.
    Rect View() const { return Rect::Around(Position(), Vec2{Aspect(), 1} * (2 * size)); }

    // Half the height of the view, in world units.
    float size = kDefaultSize;
    Color background;
    // Things come and go all the time in its view, so a frame need not wait for one that is shown for
    // the first time: it comes a frame or two late. Its first frame still shows all; a page that opens
    // all at once wants it false.
    bool patient = false;

private:
    void OnEnable() override;
};

// Keeps the camera on the same object on the middle of its targets.
class CameraController final : public Component {
public:
    // The first target is jumped to, not travelled to.
    void AddTarget(Object& target);
    void ClearTargets() { targets.clear(); }

    // The view stays inside these, or centred on them where it is larger.
    std::optional<Rect> bounds;
    Vec2 offset;
    // The seconds in which the camera makes up about two thirds of its way.
    float lag = 0.15f;

private:
    void LateUpdate() override;
    void Follow(float share);

    std::vector<Ref<Object>> targets;
};

}  // namespace frostrow
