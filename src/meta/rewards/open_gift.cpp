/*
 * Runs one chest: a closed figure that idles until it is clicked, then a single draw paid for with
 * a key. GiftClick takes the key and swaps the pictures, Open draws, pays and shows the prize, and
 * BestRewardUI is told last.
 */
#include "meta/rewards/open_gift.h"

#include "core/audio/audio_manager.h"
#include "core/data/game_data.h"
#include "meta/rewards/best_reward_ui.h"
#include "services/facade/sdk.h"

namespace frostrow {
namespace {

// Both bounds are inclusive. Of the draws 0 to 99, 61 give coins (0 to 60), 20 a shield (61 to 80)
// and 19 a speed item (81 to 99).
constexpr int kLastCoinDraw = 60;
constexpr int kLastShieldDraw = 80;
// What the cash flow reports, whatever the remote record pays.
constexpr int kReportedCoins = 100;
constexpr int kShortestRest = 5;
constexpr int kLongestRest = 9;

}  // namespace

Prize OpenGift::PrizeFor(int draw) {
    if (draw <= kLastCoinDraw) return {RewardKind::Coins, SDK::ApiInfor().coinGift};
    return {draw <= kLastShieldDraw ? RewardKind::Shield : RewardKind::Speed, 1};
}

void OpenGift::Start() {
    details = OrvoAnalytic::ProgressDetails();
    imageOpen->SetActive(false);
    PlayThenIdle("spawn");
}

// Idle and this method call each other by way of a timer, which keeps the chest moving.
void OpenGift::PlayThenIdle(std::string_view animation) {
    skelectionAnimation->Play(animation, Loop::No, Bind([this] { Idle(); }));
}

void OpenGift::Idle() {
    skelectionAnimation->Play("idle", Loop::Yes);
    // Range leaves out its upper bound, so the 1 added makes a rest of 9 seconds possible.
    const int rest = Random::Shared().Range(kShortestRest, kLongestRest + 1);
    After(static_cast<float>(rest), [this] { PlayThenIdle("idle2"); });
}

void OpenGift::GiftClick() {
    PlaySound("button");
    if (isOpen || GameData::Key() <= 0) return;

    // Set before the key is taken, so a further click can't spend a second key on this chest.
    isOpen = true;
    GameData::Key.Add(-1);
    skelectionAnimation->Owner().SetActive(false);
    imageOpen->SetActive(true);
    Open();
    BestRewardUI::Instance().CollectKey();
    BestRewardUI::Instance().ShowButton();
}

void OpenGift::Open() {
    const Prize prize = PrizeFor(Random::Shared().Range(0, 100));
    prize.Pay();
    effectColect.Show(prize.kind, fmt::format("+{}", prize.amount));
    if (prize.kind == RewardKind::Coins) {
        OrvoAnalytic::e_inGameCashflow(ChannelID::ChestPopup, GameCurrency::Coin, kReportedCoins,
                                       GameEarnType::Earn, details);
    }
}

}  // namespace frostrow
