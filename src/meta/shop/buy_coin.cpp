/*
 * Fills the four pack labels from the remote record and pays the third pack's coins after a video,
 * then shows a toast and posts UpdateData.
 */
#include "meta/shop/buy_coin.h"

#include "core/data/game_data.h"
#include "core/events/event_dispatcher.h"
#include "core/ui/toast_mgr.h"
#include "engine/ui/localization.h"
#include "services/facade/rewarded_offer.h"
#include "services/facade/sdk.h"

namespace frostrow {

void BuyCoin::OnEnable() {
    const ApiInfor& record = SDK::ApiInfor();
    const std::array amounts{record.coin1, record.coin2, record.coin3, record.coin4};
    // The index is not checked by coinPark, so amounts must not outgrow its four labels.
    for (std::size_t pack = 0; pack < amounts.size(); ++pack) coinPark[pack]->SetNumber(amounts[pack]);
}

void BuyCoin::BuyCoinPark3() {
    OrvoAnalytic::i_buttonClick(ChannelID::ShopPanel, ButtonID::Get1500Coins, details);
    WatchVideo(*this, [this] {
        // Read when the video has paid off, not taken from the label.
        const int coins = SDK::ApiInfor().coin3;
        GameData::Diamond.Add(coins);
        ToastMgr::Instance().Show(Localization::Text("toast.plus_coin", {{"COUNT", std::to_string(coins)}}));
        PostEvent(*this, EventID::UpdateData);
    });
}

}  // namespace frostrow
