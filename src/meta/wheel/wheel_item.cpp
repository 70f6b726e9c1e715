/*
 * Fills a wheel slot, pays its prize and lights it. The payment goes by the offered skin first and
 * by the slot's type only when there is none. The three highlight methods share one fade, which
 * each of them stops before it sets the light.
 */
#include "meta/wheel/wheel_item.h"

#include "core/data/game_data.h"
#include "core/events/event_dispatcher.h"
#include "engine/scene/time.h"
#include "meta/home/show_coins_collected.h"
#include "services/analytics/orvo_analytic.h"

namespace frostrow {
namespace {

constexpr float kFadeTick = 0.02f;
constexpr float kFadeSeconds = 0.1f;

}  // namespace

void WheelItem::UpdateItem(ItemType kind, int newAmount, const std::string& picture) {
    type = kind;
    amount = newAmount;
    image->picture = picture;
    numberItem->SetText("+" + std::to_string(amount));
}

void WheelItem::ReceiveReward(int paid) {
    ShowCoinsCollected& wallet = ShowCoinsCollected::Instance();
    if (OfferedSkin() != 0) {
        GameData::UnlockSkin(OfferedSkin());
        PostEvent(*this, EventID::BuySkinComplete);
        PostEvent(*this, EventID::UpdateSkin);
    } else if (type == ItemType::Shield || type == ItemType::Energy) {
        wallet.Show(type == ItemType::Shield ? RewardKind::Shield : RewardKind::Speed, paid);
    } else if (type == ItemType::Diamond) {
        wallet.Show(RewardKind::Coins, paid);
        OrvoAnalytic::e_inGameCashflow(ChannelID::SpinPopup, GameCurrency::Coin, paid, GameEarnType::Earn,
                                       OrvoAnalytic::ProgressDetails());
    } else {
        GameData::Diamond.Add(paid);
    }
    PostEvent(*this, EventID::UpdateData);
}

void WheelItem::OnSelect() {
    // A fade still running from an earlier pass would go on dimming the light that is switched on
    // here.
    fading.Stop();
    onSelect->alpha = 1;
    onSelect->SetActive(true);
}

void WheelItem::DontSelect() {
    fading.Stop();
    onSelect->SetActive(false);
}

void WheelItem::HadSelect() {
    OnSelect();
    fading = StartSequence(FadeOut());
}

Sequence WheelItem::FadeOut() {
    while (onSelect->alpha > 0) {
        // The floor of 0 lets the loop end exactly there, whatever the frame time.
        onSelect->alpha = std::max(onSelect->alpha - Time::Delta() / kFadeSeconds, 0.0f);
        co_await Seconds(kFadeTick);
    }
    onSelect->SetActive(false);
}

}  // namespace frostrow
