/*
 * Sells shields and speed items for coins or a video, and gives coins for a video. The public
 * methods pick a Ware and pass it to one of two shared paths, Buy or BuyWithVideo, so the items
 * differ in data and not in code. ShowCoinsCollected takes the price and hands out what was
 * bought.
 */
#include "meta/shop/buy_iteam.h"

#include "core/audio/audio_manager.h"
#include "core/events/achievements.h"
#include "core/events/event_dispatcher.h"
#include "meta/home/show_coins_collected.h"
#include "services/facade/rewarded_offer.h"
#include "services/facade/sdk.h"

namespace frostrow {

// What sets one item apart from the other in the shop: its reward, its analytics ids and its
// achievements. A new item needs a new constant here and its two public methods.
struct BuyIteam::Ware {
    static const Ware kShield;
    static const Ware kSpeed;

    RewardKind kind;
    ButtonID coinButton;
    ButtonID videoButton;
    OfferID offer;
    Achievements::Id obtained;
    // Counted on top of obtained, and for a video alone.
    Achievements::Id obtainedByAd;
};

const BuyIteam::Ware BuyIteam::Ware::kShield{
    RewardKind::Shield,    ButtonID::GetShieldCoin,       ButtonID::GetShieldAds,
    OfferID::GetShieldAds, Achievements::kShieldObtained, Achievements::kDailyShieldByAd};
const BuyIteam::Ware BuyIteam::Ware::kSpeed{
    RewardKind::Speed,    ButtonID::GetSpeedCoin,       ButtonID::GetSpeedAds,
    OfferID::GetSpeedAds, Achievements::kSpeedObtained, Achievements::kDailySpeedByAd};

void BuyIteam::OnEnable() {
    // Taken at each opening, so the reports carry the progress of that moment.
    details = OrvoAnalytic::ProgressDetails();
    coinAdsText->SetNumber(SDK::ApiInfor().coinAds);
    coinBuyShieldText->SetNumber(SDK::ApiInfor().coinBuyShield);
    coinBuySpeedText->SetNumber(SDK::ApiInfor().coinBuySpeed);
}

// The price is read at the click and passed on, so the amount spent and the amount reported are
// the same.
void BuyIteam::BuyShield() { Buy(Ware::kShield, SDK::ApiInfor().coinBuyShield); }

void BuyIteam::BuySpeed() { Buy(Ware::kSpeed, SDK::ApiInfor().coinBuySpeed); }

void BuyIteam::BuyShieldAds() { BuyWithVideo(Ware::kShield); }

void BuyIteam::BuySpeedAds() { BuyWithVideo(Ware::kSpeed); }

void BuyIteam::BuyCoinAds() {
    PlaySound("button");
    const RewardedOffer offer{OfferID::GetCoinAds, details};
    // The offer is announced and the click reported before the video starts, so both are sent even
    // if it pays nothing.
    offer.Announce();
    OrvoAnalytic::i_buttonClick(ChannelID::ShopPanel, ButtonID::GetCoinAds, details);
    offer.Watch(*this, [this] {
        ShowCoinsCollected::Instance().Show(RewardKind::Coins, SDK::ApiInfor().coinAds);
        PostEvent(*this, EventID::UpdateData);
    });
}

void BuyIteam::Buy(const Ware& ware, int price) {
    PlaySound("button");
    // Spend decides the purchase. When it refuses, nothing is reported, counted or handed out.
    if (!ShowCoinsCollected::Instance().Spend(price)) return;

    OrvoAnalytic::i_buttonClick(ChannelID::ShopPanel, ware.coinButton, details);
    OrvoAnalytic::e_inGameCashflow(ChannelID::ShopPanel, GameCurrency::Coin, price, GameEarnType::Spend,
                                   details);
    // Called once for a purchase, not once for each of its three items.
    Achievements::AddProgress(ware.obtained);
    ShowCoinsCollected::Instance().Show(ware.kind, kItemsForCoins);
}

void BuyIteam::BuyWithVideo(const Ware& ware) {
    PlaySound("button");
    const RewardedOffer offer{ware.offer, details};
    offer.Announce();
    OrvoAnalytic::i_buttonClick(ChannelID::ShopPanel, ware.videoButton, details);
    // The ware is captured by copy, so the callback doesn't depend on the reference passed in.
    offer.Watch(*this, [ware] {
        Achievements::AddProgress(ware.obtained);
        Achievements::AddProgress(ware.obtainedByAd);
        ShowCoinsCollected::Instance().Show(ware.kind, kItemsForVideo);
    });
}

}  // namespace frostrow
