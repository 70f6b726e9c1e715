#pragma once

#include "engine/scene/component.h"

namespace frostrow {

// While it is enabled the game stands still, as it would behind another app. Afterwards the time scale is
// what the game last asked for.
class Curtain final : public Component {
public:
    // For rules that run on unscaled time, which must stand still too.
    static bool IsDown();

    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    float wantedScale = 0;
};

}  // namespace frostrow
