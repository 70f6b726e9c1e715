#pragma once

#include "engine/scene/object.h"

namespace frostrow {

// Times the buttons of the lucky wheel's result: the one with the video first, the other a little later.
class BestRewardOpen final : public Component {
public:
    Ref<Object> btnX2Claim;
    Ref<Object> btnNothanks;
    Ref<Object> btnClaim;
    Ref<Object> btnNothanksSkin;
    // Set before the popup is shown.
    bool isSkin = false;

    void OnEnable() override;
};

}  // namespace frostrow
