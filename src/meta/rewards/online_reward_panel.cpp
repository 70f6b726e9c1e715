/*
 * Draws the gift's steps afresh from the TimeDailyReward singleton on each frame and pays the gift
 * that is due, doubled after a video. The panel keeps no progress of its own. Both ways of taking
 * a gift end in Take, which pays, lets the timer move on, tells the listeners and goes back to the
 * default page.
 */
#include "meta/rewards/online_reward_panel.h"

#include "core/data/game_config.h"
#include "core/data/game_data.h"
#include "core/events/event_dispatcher.h"
#include "core/ui/toast_mgr.h"
#include "core/ui/ui_manager.h"
#include "services/facade/rewarded_offer.h"

namespace frostrow {
namespace {

// The term's text holds {COUNT}.
void PayCoins(int coins, std::string_view term) {
    GameData::Diamond.Add(coins);
    ToastMgr::Instance().Show(Localization::Text(term, {{"COUNT", std::to_string(coins)}}));
}

void PayItems(int each) {
    GameData::Shield.Add(each);
    GameData::Speed.Add(each);
    ToastMgr::Instance().Show(Localization::Text("online.items_paid", {{"COUNT", std::to_string(each)}}));
}

// Steps 0 and 2 both pay into GameData::Diamond and differ in amount and toast. The default also
// catches kSteps, so the caller has to check CanTakeGift first.
void Pay(int step, int times) {
    switch (step) {
        case 0: return PayCoins(times * GameConfig::onlineCoinStep1, "toast.plus_online_coins");
        case 1: return PayItems(times * GameConfig::onlineItemStep2);
        default: return PayCoins(times * GameConfig::onlineDiamondStep3, "toast.plus_online_diamonds");
    }
}

}  // namespace

void OnlineRewardPanel::ShowSteps() {
    const TimeDailyReward& timer = TimeDailyReward::Instance();
    const int timeIndex = timer.CurrentStep();
    for (int index = 0; index < TimeDailyReward::kSteps; ++index) {
        const Step& step = steps.at(index);
        step.takenMark->SetActive(index < timeIndex);
        step.currentMark->SetActive(index == timeIndex);
        // While step 1 counts down, step 0 reads as completed, step 1 shows the time left and step
        // 2 its full length, 10:00.
        if (index < timeIndex || (index == timeIndex && timer.CanTakeGift())) {
            step.timeText->SetTerm("online.completed");
        } else {
            step.timeText->SetText(TimeDailyReward::FormatTime(
                index == timeIndex ? timer.TimeRemaining() : TimeDailyReward::SecondsOf(index)));
        }
    }
    takeBtn->SetInteractable(timer.CanTakeGift());
    takeX2Btn->SetInteractable(timer.CanTakeGift());
}

void OnlineRewardPanel::TakeGiftX2() {
    if (TimeDailyReward::Instance().CanTakeGift()) WatchVideo(*this, [this] { Take(2); });
}

void OnlineRewardPanel::Take(int times) {
    TimeDailyReward& timer = TimeDailyReward::Instance();
    // Checked again because a video's callback runs later than the check in TakeGiftX2.
    if (!timer.CanTakeGift()) return;

    // The step is read before CollectGift raises it; the other way round, the next step's gift
    // would be paid.
    Pay(timer.CurrentStep(), times);
    timer.CollectGift();
    PostEvent(*this, EventID::UpdateData);
    UIManager::Instance().ShowDefaultPage();
}

}  // namespace frostrow
