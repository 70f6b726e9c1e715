/*
 * Lets the player turn through the skins on the home screen and wear, try or go to buy the one
 * shown. Turning changes curentSkin and the preview, while what is worn changes through Wardrobe.
 * The buttons are worked out again from both after each change.
 */
#include "meta/skins/home_show_skin.h"

#include "core/audio/audio_manager.h"
#include "core/data/game_config.h"
#include "core/data/game_data.h"
#include "core/events/event_dispatcher.h"
#include "core/ui/toast_mgr.h"
#include "core/ui/ui_manager.h"
#include "meta/skins/wardrobe.h"
#include "services/facade/rewarded_offer.h"

namespace frostrow {
namespace {

// The two skins of the seven-day reward come first.
constexpr std::array<int, GameConfig::NumberSkin> skinIndexs{0, 5, 6, 1, 2, 3, 4, 7, 8, 9, 10};

}  // namespace

void HomeShowSkin::OnEnable() {
    ShowWorn();
    // A purchase refreshes the buttons and keeps the skin in view; UpdateSkin goes back to the
    // worn one.
    Listen(*this, EventID::BuySkinComplete, &HomeShowSkin::ShowButton);
    Listen(*this, EventID::UpdateSkin, &HomeShowSkin::ShowWorn);
}

void HomeShowSkin::Start() {
    details = OrvoAnalytic::ProgressDetails();
    Wardrobe::EndTrial();
    // Shown again because ending the trial may change the worn skin since OnEnable.
    ShowWorn();
}

void HomeShowSkin::SelectSkin() {
    Wardrobe::Wear(curentSkin);
    ShowButton();
}

void HomeShowSkin::TrySkinAds() {
    OrvoAnalytic::i_buttonClick(ChannelID::Home, ButtonID::TrySkin, details);
    // The skin is captured at the click, so turning the carousel before the callback doesn't
    // change which one is tried.
    RewardedOffer{OfferID::TrySkin, details}.Run(*this, [this, skin = curentSkin] {
        Wardrobe::BeginTrial(skin);
        ShowButton();
        PostEvent(*this, EventID::UpdateData);
        ToastMgr::Instance().Show("Trial Skin");
    });
}

void HomeShowSkin::BuySkin() {
    PlaySound("button");
    UIManager::Instance().ShowPage("Shop");
    // Must follow ShowPage, since the page selects the worn skin as it is enabled.
    if (skinPage) skinPage->View(curentSkin);
}

void HomeShowSkin::Turn(int steps) {
    const auto index = std::ranges::find(skinIndexs, curentSkin) - skinIndexs.begin();
    // Adding NumberSkin keeps the sum from going negative: one step back from index 0 reaches the
    // last entry. One step on from skin 6, at index 2, reaches index 3, which is skin 1.
    Show(skinIndexs.at((index + steps + GameConfig::NumberSkin) % GameConfig::NumberSkin));
    Wardrobe::PlayVoice(curentSkin);
}

void HomeShowSkin::ShowWorn() { Show(Wardrobe::Worn()); }

void HomeShowSkin::Show(int skin) {
    curentSkin = skin;
    preview->Show(skin);
    ShowButton();
}

// The worn skin has neither button.
void HomeShowSkin::ShowButton() {
    const bool worn = curentSkin == Wardrobe::Worn();
    const bool owned = GameData::IsUnlockedSkin(curentSkin);
    selectBtn->SetActive(!worn && owned);
    tryAdsBtn->SetActive(!worn && !owned);
}

}  // namespace frostrow
