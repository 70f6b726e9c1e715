/*
 * Runs the skin page around one viewed skin, currentItemSkin, and its price. ShowSelect changes
 * the view, and ShowButton sets the buttons from the state cached in that skin's cell. Buying and
 * selecting both end in WearViewed, which puts the skin on and posts UpdateSkin so that the cells
 * check themselves again.
 */
#include "meta/skins/select_skin_ui.h"

#include "core/audio/audio_manager.h"
#include "core/data/game_data.h"
#include "core/events/event_dispatcher.h"
#include "core/ui/toast_mgr.h"
#include "meta/home/show_coins_collected.h"
#include "meta/skins/wardrobe.h"
#include "services/facade/rewarded_offer.h"
#include "services/facade/sdk.h"

namespace frostrow {

void SelectSkinUI::OnEnable() {
    // The cells lie below the page, so they are enabled after it.
    for (const Ref<SkinIteam>& cell : listItemSkin) cell->CheckSkin();
    ShowSelect(Wardrobe::Worn());
}

// Coins that were still counting up when the skin came into view may make it affordable.
void SelectSkinUI::Update() { btnBuySkin->SetInteractable(Wallet::Spendable() >= cost); }

void SelectSkinUI::ItemSkinClick(int id) {
    // Cells from NumberSkin up stand for skins still to come and can't be viewed. A click on the
    // skin already in view doesn't repeat its voice.
    if (id >= GameConfig::NumberSkin || id == currentItemSkin) return;
    Wardrobe::PlayVoice(id);
    ShowSelect(id);
}

void SelectSkinUI::View(int skin) {
    if (skin >= 0 && skin < GameConfig::NumberSkin) ShowSelect(skin);
}

void SelectSkinUI::BuySkinWithDiamond() {
    PlaySound("button");
    // Ownership is tested first, so a skin already unlocked costs nothing, and a refused Spend
    // leaves the skin locked.
    if (GameData::IsUnlockedSkin(currentItemSkin) || !ShowCoinsCollected::Instance().Spend(cost)) return;

    PostEvent(*this, EventID::UpdateData);
    // Unlocked before it is worn, so the cells find it owned when they check themselves.
    GameData::UnlockSkin(currentItemSkin);
    WearViewed();
}

void SelectSkinUI::SelectSkin() {
    if (currentItemSkin == Wardrobe::Worn()) return;
    PlaySound("button");
    WearViewed();
}

void SelectSkinUI::TrySkinAds() {
    PlaySound("button");
    // The skin is captured now, as another may be in view when the callback runs.
    WatchVideo(*this, [this, skin = currentItemSkin] {
        Wardrobe::BeginTrial(skin);
        ToastMgr::Instance().Show("Trial Skin");
        ShowButton();
    });
}

void SelectSkinUI::GetDiamondWithAd() {
    PlaySound("button");
    WatchVideo(*this, [this] {
        ShowCoinsCollected::Instance().Show(RewardKind::Coins, GameConfig::DiamondReward);
        PostEvent(*this, EventID::UpdateData);
        PostEvent(*this, EventID::UpdateSkin);
        ShowButton();
    });
}

void SelectSkinUI::ShowSelect(int skin) {
    currentItemSkin = skin;
    // Set before ShowButton, which prints the price and compares it with the wallet. A skin
    // without an entry makes at throw.
    cost = SDK::ApiInfor().diamondBuySkins.at(skin);
    for (const Ref<SkinIteam>& cell : listItemSkin) cell->SetSelectLight(cell->id == skin);
    preview->Show(skin);
    // The list is indexed by skin number here, while the light goes by the cell's id, so each
    // cell's place and id must agree.
    nameText->SetTerm(listItemSkin.at(skin)->name);
    ShowButton();
}

void SelectSkinUI::ShowButton() {
    // The type dates from the cell's last CheckSkin, so the cells have to be checked before this
    // is called.
    const SkinIteam::SkinShowType type = listItemSkin.at(currentItemSkin)->ShowType();
    const bool worn = type == SkinIteam::SkinShowType::Select;
    const bool locked = type == SkinIteam::SkinShowType::Lock;

    // Shares the unlocked state with the select button; a locked skin has the try and buy buttons
    // in their place.
    btnGetDiamond->SetActive(!locked);
    diamondGetText->SetNumber(GameConfig::DiamondReward);
    btnSelectSkin->Owner().SetActive(!locked);
    btnSelectSkin->SetInteractable(!worn);
    selectText->SetTerm(worn ? "skins.selected" : "skins.select");
    checkSelect->SetActive(worn);

    btnTry->SetActive(locked);
    btnBuySkin->Owner().SetActive(locked);
    btnBuySkin->SetInteractable(Wallet::Spendable() >= cost);
    costText->SetNumber(cost);
}

void SelectSkinUI::WearViewed() {
    Wardrobe::Wear(currentItemSkin);
    Click();
    // Posted before ShowButton, because this event makes the cells renew the type that ShowButton
    // reads.
    PostEvent(*this, EventID::UpdateSkin);
    ShowButton();
}

}  // namespace frostrow
