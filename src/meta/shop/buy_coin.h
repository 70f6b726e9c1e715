#pragma once

#include <array>

#include "engine/ui/label.h"
#include "services/analytics/orvo_analytic.h"

namespace frostrow {

// The shop's four coin packs. Only the third can be had, for a video.
class BuyCoin final : public Component {
public:
    std::array<Ref<Label>, 4> coinPark;

    void BuyCoinPark3();

    void OnEnable() override;
    void Start() override { details = OrvoAnalytic::ProgressDetails(); }

private:
    Details details;
};

}  // namespace frostrow
