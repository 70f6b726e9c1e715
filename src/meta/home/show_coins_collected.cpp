/*
 * Plays the payment of coins and items and settles the wallet in step with it. An amount is
 * promised first and settled later: coins when their count-up ends, items as the icons carrying
 * them land. Coins of a won level skip the promise and are paid out by PayLevelCoins. Landings and
 * count-ups post UpdateData so that listening labels redraw, while the main counter ignores that
 * event as long as a count-up is writing to it.
 */
#include "meta/home/show_coins_collected.h"

#include "core/audio/audio_manager.h"
#include "core/data/game_data.h"
#include "core/events/event_dispatcher.h"
#include "core/ui/formats.h"
#include "engine/render/image.h"
#include "engine/scene/tween.h"
#include "meta/home/text_data.h"
#include "play/level/after_level.h"

namespace frostrow {
namespace {

constexpr float kPopupGrowSeconds = 0.3f;
constexpr float kPopupSeconds = 1;
constexpr float kPopupShrinkSeconds = 0.2f;

constexpr int kMostSingleIcons = 9;
constexpr int kMostIcons = 14;
constexpr float kIconGap = 0.1f;
constexpr float kIconFlightSeconds = 0.2f;
constexpr float kLingerPerIcon = 0.05f;

constexpr float kCountStepSeconds = 0.1f;

int IconCount(int amount) {
    // A debit is negative and gets no icons. Up to 9, each unit has its own.
    if (amount <= kMostSingleIcons) return std::max(amount, 0);
    return Random::Shared().Range(kMostSingleIcons + 1, kMostIcons + 1);
}

// The shares of all icons add up to the amount.
int ShareOf(int amount, int icon, int icons) { return amount / icons + (icon < amount % icons ? 1 : 0); }

Vec2 DrawIconStart() {
    const int x = Random::Shared().Range(-56, 176);
    const int y = Random::Shared().Range(-24, 96);
    return {static_cast<float>(x), static_cast<float>(y)};
}

// What an earlier run left unsettled, and level coins for which no star flight is coming.
void SettleLeftovers() {
    Wallet::SettleAll();
    if (!Static<AfterLevel>().winState) Wallet::PayLevelCoins();
}

}  // namespace

void ShowCoinsCollected::Awake() {
    SceneSingleton::Awake();
    SettleLeftovers();
}

void ShowCoinsCollected::OnEnable() {
    // A count-up cut short would never reach its decrement, and a number left above 0 would keep
    // ShowBalance from writing.
    countUps = 0;
    Listen(*this, EventID::SetDiamond, &ShowCoinsCollected::OnBalanceReplaced);
    Listen(*this, EventID::UpdateData, &ShowCoinsCollected::ShowBalance);
}

void ShowCoinsCollected::OnDisable() {
    Wallet::SettleAll();
    Wallet::PayLevelCoins();
}

void ShowCoinsCollected::Show(RewardKind type, int valueAdd, bool isStartValue) {
    // Level coins make no promise here, and TextCountEff2 later pays them by PayLevelCoins instead
    // of Settle.
    if (!isStartValue) Wallet::Promise(type, valueAdd);
    StartSequence(Move(type, valueAdd, isStartValue));
}

bool ShowCoinsCollected::Spend(int price) {
    // A negative price must be refused, because negating it below would turn the debit into a
    // credit. A price of 0 succeeds without any effect.
    if (price < 0 || Wallet::Spendable() < price) return false;
    if (price > 0) Show(RewardKind::Coins, -price);
    return true;
}

void ShowCoinsCollected::ShowTextEff(int start, int end, bool isStartValue) {
    if (!isStartValue) Wallet::Promise(RewardKind::Coins, end - start);
    StartSequence(TextCountEff2(start, end - start, isStartValue));
}

void ShowCoinsCollected::SetDiamond() { coinTextMain->SetNumber(GameData::Diamond()); }

Sequence ShowCoinsCollected::Move(RewardKind type, int valueAdd, bool isStartValue) {
    const bool coins = type == RewardKind::Coins;
    Object& popup = Owner().AddChild("Popup");
    // A debit skips the text and the wait, so its count-up starts at once. The child is still
    // made, as the end of the sequence shrinks and destroys it.
    if (valueAdd >= 0) {
        popupTemplate(popup, LookOf(type).picture, !coins, "+ " + std::to_string(valueAdd));
        popup.SetScale(0);
        Tween::Scale(popup, 1, kPopupGrowSeconds).With(Ease::OutBack);
        co_await Seconds(kPopupSeconds);
    }

    const int icons = IconCount(valueAdd);
    // The balance is read after the popup's wait, so the count starts from what other effects have
    // settled meanwhile. It runs alongside the icons and is not awaited.
    if (coins) StartSequence(TextCountEff2(GameData::Diamond(), valueAdd, isStartValue));
    SetDiamond();
    for (int icon = 0; icon < icons; ++icon) {
        co_await UnscaledSeconds(kIconGap);
        // Coin icons carry nothing, since the count-up settles coins. Items travel in shares: 23
        // items on 10 icons put 3 on each of the first three and 2 on each of the other seven.
        FlyIcon(type, coins ? 0 : ShareOf(valueAdd, icon, icons));
        if (coins) {
            PostEvent(*this, EventID::UpdateData);
        } else {
            co_await Seconds(kIconGap);
        }
        PlaySound("Addcoin");
    }

    co_await Seconds(static_cast<float>(icons) * kLingerPerIcon);
    Tween::Scale(popup, 0, kPopupShrinkSeconds).OnComplete(*this, [this, &popup] {
        popup.Destroy();
        PostEvent(*this, EventID::UpdateData);
    });
}

void ShowCoinsCollected::FlyIcon(RewardKind type, int itemsCarried) {
    Object& icon = Owner().AddChild("Icon", DrawIconStart());
    icon.size = iconSize;
    icon.Add<Image>(LookOf(type).picture);
    Tween::Move(icon, LookOf(type).target->Position(), kIconFlightSeconds)
        .OnComplete(*this, [this, &icon, type, itemsCarried] {
            icon.Destroy();
            if (itemsCarried == 0) return;
            Wallet::Settle(type, itemsCarried);
            PostEvent(*this, EventID::UpdateData);
        });
}

Sequence ShowCoinsCollected::TextCountEff2(int start, int amount, bool isStartValue) {
    ++countUps;
    // The sum is formed in double, where a large balance plus the amount cannot overflow an int.
    co_await CountUp(coinTextMain, start, static_cast<double>(start) + amount, kCountStepSeconds);
    // Has to come before the event below, or ShowBalance would still see this count-up and skip
    // the redraw.
    --countUps;
    if (isStartValue) {
        Wallet::PayLevelCoins();
    } else {
        Wallet::Settle(RewardKind::Coins, amount);
    }
    PostEvent(*this, EventID::UpdateData);
}

void ShowCoinsCollected::ShowBalance() {
    if (countUps == 0) coinTextMain->SetText(ToKMB(static_cast<float>(GameData::Diamond())));
}

void ShowCoinsCollected::OnBalanceReplaced() {
    SettleLeftovers();
    // Writes past the countUps check, so a replaced balance shows even during a count-up.
    SetDiamond();
}

}  // namespace frostrow
