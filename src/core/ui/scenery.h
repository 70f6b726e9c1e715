#pragma once

#include <vector>

#include "engine/anim/rig.h"
#include "engine/scene/object.h"

// Small behaviours that only change how a scene looks.
namespace frostrow {

// Turns a picture steadily, in game time.
class SunEffect final : public Component {
public:
    Ref<Object> ItemGraphics;
    // Degrees a second, anticlockwise.
    int RotateSpeed = 0;

    void Update() override;
};

// Rests a rig while the camera cannot see it. It is not for actors, whose rules wait on their rigs.
class ACTIVE final : public Component {
public:
    Ref<Rig> skeletonAnimation;

    void Update() override;
};

struct ResolutionInfor {
    float Aspect = 0;
    float CamSize = 0;
    // Whether the screen's width (0) or its height (1) sets the canvas's scale.
    float Scaler = 0;
};

// Fits its canvas and the main camera to the screen's shape as it wakes. Outside its table it changes
// nothing.
class CanvasFollowDevice final : public Component {
public:
    // By ascending aspect.
    std::vector<ResolutionInfor> Resolutions{
        {1.333984375f, 6.67f, 0}, {1.7777778f, 5, 0.5f}, {2.1662223f, 5, 1}};
    // Measures the height over the width.
    bool IsInvert = false;

    void Awake() override;
};

}  // namespace frostrow
