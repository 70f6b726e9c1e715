#pragma once

#include <vector>

#include "core/singleton.h"
#include "engine/render/image.h"
#include "engine/render/trail.h"
#include "play/rules/direction.h"

namespace frostrow {

// Lights the joystick's arrow of the way that it is pushed.
class EffectJoystic final : public SceneSingleton<EffectJoystic> {
public:
    // The arrows are numbered up, down, left, right.
    static int ArrowOf(Direction direction);

    // Any other number lights none.
    void SetColor(int arrow);
    void SetDefaultColor();

    void Start() override;

    std::vector<Ref<Image>> img;
    float maxA = 1;

private:
    float minA = 0;
};

// Lets a control of the networked pad follow the pointer while the layout editor is open.
class UIDragButton final : public Component {
public:
    // `pixel` is where the pointer is.
    void Drag(Vec2 pixel);
};

// Colours the trail on its object by the skin.
class LineRendererModify final : public Component {
public:
    // A skin without a gradient changes nothing.
    void ChangeGradients(int skin);

    std::vector<Gradient> gradients;
};

}  // namespace frostrow
