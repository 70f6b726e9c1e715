#pragma once

#include <array>

#include "engine/ui/button.h"
#include "meta/rewards/day_of_reward.h"
#include "services/analytics/orvo_analytic.h"

namespace frostrow {

// The panel of the seven-day login reward: one claim a day, coins for six days and then a skin.
class DailyReward final : public Component {
public:
    std::array<Ref<DayOfReward>, DayOfReward::kDays> listDay;
    Ref<Button> btnClaim;
    Ref<Button> btnClaimX2;
    Ref<Button> btnClaimSkin;
    // Shown by the last claim.
    Ref<Object> bestSkin;
    // In place of the buttons, when there is nothing to claim.
    Ref<Label> statusText;

    // The claims made so far, from 0 to 7.
    static int GetDayCount();
    // Whether a reward is left and none was claimed today.
    static bool IsClaimOpen();

    void Claim();
    void ClaimX2();

    void OnEnable() override;

private:
    void CheckDay();
    void ShowDailyReward(int day);
    void AfterClaim(ButtonID button);
    void Close();
    void SetButtonsUsable(bool usable);

    Details details;
};

}  // namespace frostrow
