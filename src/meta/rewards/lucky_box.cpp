/*
 * Opens a box for a video and pays a random prize, and fills the star bar on the button that leads
 * to it. The state in isClose lets each closed box pay once: Open clears it before paying, and
 * OnEnable or CloseLuckyBox sets it again.
 */
#include "meta/rewards/lucky_box.h"

#include "core/audio/audio_manager.h"
#include "core/events/achievements.h"
#include "core/events/event_dispatcher.h"
#include "core/ui/ui_manager.h"
#include "meta/home/ui_menu_controller.h"
#include "services/facade/rewarded_offer.h"

namespace frostrow {
namespace {

constexpr int kFirstSpeedDraw = 35;
constexpr int kFirstShieldDraw = 70;
constexpr int kFewestCoins = 50;
constexpr int kMostCoins = 99;
constexpr int kMostItems = 2;

}  // namespace

Prize LuckyBoxManager::PrizeFor(int draw) {
    Random& random = Random::Shared();
    // Of the 100 draws, 0 to 34 pay 50 to 99 coins, 35 to 69 pay speed and 70 to 99 pay shields,
    // one or two at a time. The upper bound of Range is exclusive, hence the + 1.
    if (draw < kFirstSpeedDraw) return {RewardKind::Coins, random.Range(kFewestCoins, kMostCoins + 1)};
    return {draw < kFirstShieldDraw ? RewardKind::Speed : RewardKind::Shield,
            random.Range(1, kMostItems + 1)};
}

void LuckyBoxManager::OnEnable() {
    SetClosed(true);
    CloseGiftLayer();
}

void LuckyBoxManager::ClamClick() {
    PlaySound("button");
    WatchVideo(*this, [this] {
        Open();
        Achievements::AddProgress(Achievements::kWheelSpun);
    });
}

void LuckyBoxManager::Open() {
    // A second video callback for a box that is already open must not pay again.
    if (!isClose) return;
    SetClosed(false);

    const Prize prize = PrizeFor(Random::Shared().Range(0, 100));
    prize.Pay();
    giftLayer.Show(prize.kind, std::to_string(prize.amount));
    PostEvent(*this, EventID::UpdateData);
}

void LuckyBoxManager::CloseLuckyBox() {
    SetClosed(true);
    UIManager::Instance().ShowDefaultPage();
}

void LuckyBoxManager::SetClosed(bool closed) {
    isClose = closed;
    closeGift->SetActive(closed);
    openGift->SetActive(!closed);
}

void LuckyBoxButton::OnEnable() {
    ShowStars();
    // The event reports only later changes, so the bar is drawn once before listening.
    Listen(*this, EventID::UpdateLineStar, &LuckyBoxButton::ShowStars);
}

void LuckyBoxButton::ShowStars() {
    const int stars = std::clamp(UIMenuController::LandedStars(), 0, kFullBar);
    // Without the cast the integer division would give 0 until the bar is full.
    slider->fill = static_cast<float>(stars) / kFullBar;
    box1->SetActive(stars < kFullBar);
    // Equality is enough because the clamp holds any surplus at kFullBar.
    box2->SetActive(stars == kFullBar);
}

}  // namespace frostrow
