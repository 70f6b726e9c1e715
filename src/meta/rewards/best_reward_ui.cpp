/*
 * Runs the chest room's keys: the icons follow GameData::Key, and a button for more keys takes the
 * place of the key frame when none are left. ShowButton makes that offer, and GetKey fulfils it
 * after a video and restores the frame.
 */
#include "meta/rewards/best_reward_ui.h"

#include "core/audio/audio_manager.h"
#include "core/data/game_data.h"
#include "core/events/event_dispatcher.h"
#include "core/ui/toast_mgr.h"
#include "core/ui/ui_manager.h"
#include "services/facade/rewarded_offer.h"

namespace frostrow {
namespace {

constexpr int kKeysForVideo = 3;
constexpr float kSpentKeyAlpha = 0.5f;

}  // namespace

void BestRewardUI::Start() {
    details = OrvoAnalytic::ProgressDetails();
    CollectKey();
    OfferKeys(false);
}

void BestRewardUI::CollectKey() {
    for (int index = 0; index < std::ssize(key); ++index) {
        // With 2 keys the first two icons are opaque and the rest are half transparent.
        key[index]->alpha = index < GameData::Key() ? 1 : kSpentKeyAlpha;
    }
    // The level's key row stays in sight behind the room.
    PostEvent(*this, EventID::CollectKey);
}

void BestRewardUI::ShowButton() {
    if (GameData::Key() > 0 || keysWereOffered) return;
    // Set when the offer is made, not when it is taken, so a declined offer does not return
    // either.
    keysWereOffered = true;
    OfferKeys(true);
}

void BestRewardUI::GetKey() {
    OrvoAnalytic::i_buttonClick(ChannelID::ChestPopup, ButtonID::GetKeyChest, details);
    PlaySound("button");
    RewardedOffer{OfferID::GetKeyChest, details}.Run(*this, [this] {
        ToastMgr::Instance().Show("You got 3 keys");
        GameData::Key.Add(kKeysForVideo);
        // Has to follow the addition, since the icons are drawn from the stored count.
        CollectKey();
        getKeyBtn->SetInteractable(false);
        OfferKeys(false);
    });
}

void BestRewardUI::NoThankClick() {
    PlaySound("button");
    UIManager::Instance().ShowPage("Victory");
}

void BestRewardUI::OfferKeys(bool offered) {
    getKeyBtn->Owner().SetActive(offered);
    keyFrame->SetActive(!offered);
}

}  // namespace frostrow
