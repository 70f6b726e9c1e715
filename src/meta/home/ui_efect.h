#pragma once

#include "engine/scene/component.h"

namespace frostrow {

// Pops its object in whenever it is shown.
class UIEfect final : public Component {
public:
    void OnEnable() override;
};

}  // namespace frostrow
