#pragma once

#include "engine/anim/rig.h"
#include "meta/rewards/prize.h"
#include "services/analytics/orvo_analytic.h"

namespace frostrow {

// One chest of the chest room. It opens once, for a key.
class OpenGift final : public Component {
public:
    // The closed chest.
    Ref<Rig> skelectionAnimation;
    Ref<Object> imageOpen;
    PrizeView effectColect;

    // For a draw from 0 to 99.
    static Prize PrizeFor(int draw);

    void GiftClick();

    void Start() override;

private:
    void PlayThenIdle(std::string_view animation);
    void Idle();
    void Open();

    Details details;
    bool isOpen = false;
};

}  // namespace frostrow
