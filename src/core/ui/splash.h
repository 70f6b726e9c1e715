#pragma once

#include "engine/scene/object.h"

namespace frostrow {

// Runs the loading bar, settles the stars that an earlier run left in flight, and picks the first page.
class Splash final : public Component {
public:
    Ref<Object> sliderBar;
    Ref<Object> startPos;
    Ref<Object> endPos;
    // The seconds that the bar takes.
    float time = 1;

private:
    void Start() override;
};

}  // namespace frostrow
