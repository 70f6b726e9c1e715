#pragma once

#include "engine/ui/label.h"
#include "services/analytics/orvo_analytic.h"

namespace frostrow {

// The shop's shields and speed items, for coins or for a video, and its coins for a video.
class BuyIteam final : public Component {
public:
    static constexpr int kItemsForCoins = 3;
    static constexpr int kItemsForVideo = 2;

    Ref<Label> coinAdsText;
    Ref<Label> coinBuyShieldText;
    Ref<Label> coinBuySpeedText;

    void BuyShield();
    void BuySpeed();
    void BuyShieldAds();
    void BuySpeedAds();
    void BuyCoinAds();

    void OnEnable() override;

private:
    struct Ware;

    void Buy(const Ware& ware, int price);
    void BuyWithVideo(const Ware& ware);

    Details details;
};

}  // namespace frostrow
