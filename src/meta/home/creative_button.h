#pragma once

#include "engine/scene/component.h"

namespace frostrow {

// Lets presses on the transparent parts of its object's picture miss the object's button.
class CreativeButton final : public Component {
public:
    void Start() override;
};

}  // namespace frostrow
