/*
 * Fills one day's cell with its coins from the remote record, marks it as claimed, today's or
 * later, and scrolls the strip to the current day.
 */
#include "meta/rewards/day_of_reward.h"

#include "core/data/game_data.h"
#include "services/facade/sdk.h"

namespace frostrow {

int DayOfReward::GetRewardCoin(int idDay) {
    const ApiInfor& record = SDK::ApiInfor();
    const std::array coins{record.day1, record.day2, record.day3, record.day4, record.day5, record.day6};
    return idDay >= 0 && idDay < kSkinDay ? coins.at(idDay) : 0;
}

void DayOfReward::OnEnable() {
    nameDay->SetTerm("daily.day", fmt::format(" {}", idDay + 1));
    // Leaves before the labels and the effect that this cell lacks; its coinReward stays 0.
    if (idDay == kSkinDay) return;

    coinReward = GetRewardCoin(idDay);
    textReward->SetNumber(coinReward);
    textRewardEffect->SetNumber(coinReward);
    effectClaim->SetActive(false);
}

void DayOfReward::ADayShow(State state) {
    checkImage->SetActive(state == State::Claimed);
    selectArrow->SetActive(state == State::Today);
    todayLight->SetActive(state == State::Today);
}

void AutoScrollDaily::OnEnable() {
    constexpr int kMiddleDay = DayOfReward::kDays / 2;

    const int day = GameData::Day() % DayOfReward::kDays;
    // Days 0 to 2 scroll to the start, 3 to the middle and 4 to 6 to the end; a finished week
    // wraps to 0.
    panelSelect->ScrollTo(day < kMiddleDay ? 0 : day == kMiddleDay ? kReach : 2 * kReach);
}

}  // namespace frostrow
