/*
 * Runs a spin from its price in stars to the payment of its prize. The slot is drawn and stored
 * before the light moves, so the animation only leads to a result that is already fixed. That
 * stored slot also locks the spin and close buttons until Claim clears it, and OnEnable uses it to
 * show a waiting prize again. Skin slots are refilled whenever a skin is bought, and SpinManager
 * shows the stars that pay for it all.
 */
#include "meta/wheel/wheel_manager.h"

#include "core/audio/audio_manager.h"
#include "core/data/game_data.h"
#include "core/events/achievements.h"
#include "core/events/event_dispatcher.h"
#include "meta/home/ui_menu_controller.h"
#include "services/facade/rewarded_offer.h"
#include "services/facade/sdk.h"

namespace frostrow {
namespace {

constexpr int kSlots = static_cast<int>(GameConfig::valueWheelSpins.size());
constexpr int kNoSlot = -1;
constexpr StoredValue<int> kUnclaimedSlot{"WheelUnclaimedSlot", kNoSlot};

constexpr std::array kSkinOrder{6, 5, 1, 2, 3, 4, 7, 8, 9, 10};
// The first spin wins the first of those skins, which the first skin slot offers.
constexpr int kFirstSpinSlot = 2;
constexpr std::size_t kSkinSlotPicture = 7;

constexpr float kStepSeconds = 0.1f;
constexpr int kFastRounds = 2;
constexpr int kSlowSteps = 8;
constexpr float kResultDelay = 0.5f;
constexpr int kStarsPerVideo = 2;

bool IsSlot(int index) { return index >= 0 && index < kSlots; }
bool HasUnclaimedPrize() { return IsSlot(kUnclaimedSlot()); }
// A waiting prize blocks a new spin whatever the stars, since a second draw would overwrite the
// stored slot.
bool CanSpin() {
    return !HasUnclaimedPrize() && UserLocalData::NumberStarToSpin() >= SDK::ApiInfor().startSpine;
}
int StartSlot() { return IsSlot(UserLocalData::WheelIndexStart()) ? UserLocalData::WheelIndexStart() : 0; }

void AddStars(Component& sender, int stars) {
    UserLocalData::NumberStarToSpin.Add(stars);
    PostEvent(sender, EventID::UpdateLineStar);
    UIMenuController::Instance().ShowRedDotSpin();
}

int DrawSlot() {
    // The fixed win happens at most once, and not when its skin is owned already, because it would
    // then pay nothing new.
    if (GameData::firstSpin() || GameData::IsUnlockedSkin(kSkinOrder.front())) {
        return WheelManager::SlotOfDraw(SDK::ApiInfor().listPercentageSpin, Random::Shared().Range(0, 100));
    }
    GameData::firstSpin.Set(true);
    GameData::FirstSpinOpen.Set(true);
    UIMenuController::Instance().DeactiveHandTut();
    return kFirstSpinSlot;
}

}  // namespace

// Walks the weights and takes each one off the draw. With weights 10, 20 and 70, a draw of 25
// passes slot 0, becomes 15 and falls on slot 1. A negative weight counts as 0, so it cannot
// enlarge the draw for later slots.
int WheelManager::SlotOfDraw(const ApiInfor::WheelTable& weights, int draw) {
    for (int slot = 0; const int weight : weights) {
        if (draw < weight) return slot;
        draw -= std::max(weight, 0);
        ++slot;
    }
    return 0;
}

void WheelManager::OnEnable() {
    details = OrvoAnalytic::ProgressDetails();
    Best->Owner().SetActive(false);
    // The types must be set before the skins are dealt out, because SetDataWheelSkin finds its
    // slots by type.
    SetDataWheel();
    SetDataWheelSkin();
    if (HasUnclaimedPrize()) {
        // Moves the light to the waiting prize, as the spin may have been cut off before it stored
        // its end.
        UserLocalData::WheelIndexStart.Set(kUnclaimedSlot());
        After(kResultDelay, [this] { ShowResult(); });
    }
    Slot(StartSlot()).OnSelect();
    ShowSpinButton();
    Listen(*this, EventID::BuySkinComplete, &WheelManager::SetDataWheelSkin);
}

void WheelManager::SetDataWheel() {
    for (std::size_t index = 0; index < listWheelItemScrips.size(); ++index) {
        const valueWheel& entry = GameConfig::valueWheelSpins.at(index);
        const std::size_t picture =
            entry.type == ItemType::Skin ? kSkinSlotPicture : static_cast<std::size_t>(entry.sprite);
        WheelItem& slot = *listWheelItemScrips[index];
        slot.UpdateItem(entry.type, SDK::ApiInfor().listValueSpin.at(index), listImgItems.at(picture));
        slot.DontSelect();
    }
}

void WheelManager::SetDataWheelSkin() {
    auto next = kSkinOrder.begin();
    for (const Ref<WheelItem>& slot : listWheelItemScrips) {
        if (slot->GetType() != ItemType::Skin) continue;
        // Goes on from where the previous slot stopped, so no two slots offer the same skin. A
        // player who owns 6 and 1 sees 5 in the first skin slot and 2 in the second.
        next = std::find_if_not(next, kSkinOrder.end(), GameData::IsUnlockedSkin);
        if (next == kSkinOrder.end()) {
            slot->skinShow->SetShowItem();
        } else {
            slot->skinShow->SetData(*next++);
        }
    }
}

void WheelManager::ShowSpinButton() {
    btnSpin->SetInteractable(CanSpin());
    close->SetInteractable(!HasUnclaimedPrize());
}

void WheelManager::FreeSpin() {
    if (!CanSpin()) return;
    Report(ButtonID::Spin);
    // The price is taken before the draw is stored, and CanSpin has already made sure that the
    // stars cover it.
    AddStars(*this, -SDK::ApiInfor().startSpine);
    StartSpin();
}

void WheelManager::StartSpin() {
    Achievements::AddProgress(Achievements::kWheelSpun);
    const int drawn = DrawSlot();
    kUnclaimedSlot.Set(drawn);
    ShowSpinButton();
    // Passes the slot that lies kSlowSteps before the drawn one. On a wheel of ten slots, a draw
    // of 2 gives 4: slowing starts at step 24 and the light stops at step 32, which is slot 2.
    // With fewer slots than kSlowSteps, the sum could turn negative.
    StartSequence(Spin((drawn + kSlots - kSlowSteps) % kSlots));
}

// The light runs evenly until it meets that slot in its third round, and from there ever more slowly.
Sequence WheelManager::Spin(int indexWheelRandom) {
    const int firstSlowStep = kFastRounds * kSlots + indexWheelRandom;
    for (int step = StartSlot();; ++step) {
        Slot(step % kSlots).OnSelect();
        PlaySound("wheel");
        // Adding kSlots keeps the index of the slot behind from becoming -1 at step 0.
        Slot((step + kSlots - 1) % kSlots).HadSelect();
        if (step == firstSlowStep + kSlowSteps) {
            UserLocalData::WheelIndexStart.Set(step % kSlots);
            break;
        }
        // Even steps wait 0.1 s. The first slow step waits 0.2 s, and the last one before the stop
        // waits 0.9 s.
        const int slowed = std::max(step - firstSlowStep + 1, 0);
        co_await Seconds(kStepSeconds * static_cast<float>(1 + slowed));
    }
    co_await Seconds(kResultDelay);
    ShowResult();
}

void WheelManager::ShowResult() {
    const WheelItem& prize = Slot(kUnclaimedSlot());
    Best->isSkin = prize.OfferedSkin() != 0;
    skinBests->SetData(prize.OfferedSkin());
    itemBest->SetActive(!Best->isSkin);
    TextBest->SetText("+" + std::to_string(prize.GetAmount()));
    ImgItemBest->picture = prize.GetImgItem();
    Best->Owner().SetActive(true);
    PlaySound("win");
}

void WheelManager::CollectReward() {
    Report(ButtonID::ClaimSpin);
    Claim(1);
}

void WheelManager::CollectRewardX2() {
    Report(ButtonID::ClaimSpinX2);
    RewardedOffer{OfferID::ClaimSpinX2, details, false}.Run(*this, [this] { Claim(2); });
}

void WheelManager::CollectRewardSkin() {
    Report(ButtonID::ClaimSpin);
    WatchVideo(*this, [this] { Claim(1); });
}

void WheelManager::NoThanksSkin() {
    Report(ButtonID::ClaimSpin);
    Claim(0);
}

// Does nothing without a waiting prize, so a second tap or a late video cannot pay twice. With 0
// times, the prize is dropped unpaid but the wheel is freed all the same.
void WheelManager::Claim(int times) {
    if (!HasUnclaimedPrize()) return;
    WheelItem& prize = Slot(kUnclaimedSlot());
    kUnclaimedSlot.Set(kNoSlot);
    Best->Owner().SetActive(false);
    // Doubling an amount of 50 pays 100. A skin ignores the number and only needs times above 0.
    // Paying a skin posts BuySkinComplete, which puts the next skin in this slot.
    if (times > 0) prize.ReceiveReward(times * prize.GetAmount());
    ShowSpinButton();
}

void WheelManager::Report(ButtonID button) const {
    PlaySound("button");
    OrvoAnalytic::i_buttonClick(ChannelID::SpinPopup, button, details);
}

void SpinManager::OnEnable() {
    details = OrvoAnalytic::ProgressDetails();
    Listen(*this, EventID::UpdateLineStar, &SpinManager::ShowLineStar);
    ShowLineStar();
}

void SpinManager::ShowLineStar() {
    const int stars = UserLocalData::NumberStarToSpin();
    const int cost = SDK::ApiInfor().startSpine;
    numberStar->SetNumber(stars);
    costText->SetParameter("COUNT", std::to_string(cost));
    // Three stars of a cost of 5 fill 0.6 of the bar. Comparing first caps the bar at 1 and avoids
    // dividing by a cost of 0.
    lineStar->fill = stars >= cost ? 1 : static_cast<float>(stars) / static_cast<float>(cost);
}

void SpinManager::AdsToStar() {
    PlaySound("button");
    OrvoAnalytic::i_buttonClick(ChannelID::SpinPopup, ButtonID::GetStar, details);
    RewardedOffer{OfferID::GetStar, details}.Run(*this, [this] {
        // Posts UpdateLineStar, which redraws the bar; the spin button does not listen to it and
        // is refreshed separately.
        AddStars(*this, kStarsPerVideo);
        WheelManager::Instance().ShowSpinButton();
    });
}

}  // namespace frostrow
