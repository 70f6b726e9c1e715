#pragma once

#include <array>

#include "engine/ui/button.h"
#include "meta/rewards/time_daily_reward.h"

namespace frostrow {

// The page of the online-time gift's three steps.
class OnlineRewardPanel final : public Component {
public:
    struct Step {
        Ref<Label> timeText;
        Ref<Object> currentMark;
        Ref<Object> takenMark;
    };

    std::array<Step, TimeDailyReward::kSteps> steps;
    Ref<Button> takeBtn;
    Ref<Button> takeX2Btn;

    // Both do nothing before the countdown has ended. A video that fails leaves the gift to be taken.
    void TakeGift() { Take(1); }
    void TakeGiftX2();

    void OnEnable() override { ShowSteps(); }
    void Update() override { ShowSteps(); }

private:
    void ShowSteps();
    void Take(int times);
};

}  // namespace frostrow
