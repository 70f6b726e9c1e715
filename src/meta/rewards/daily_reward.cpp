/*
 * Runs the daily claim on two stored values: the number of claims made, which is also the index of
 * the next cell, and the date of the last one. Opening the panel draws the cells and buttons from
 * them. Claim and ClaimX2 check IsClaimOpen, pay, and meet in AfterClaim, which advances both
 * values and closes the panel after a pause.
 */
#include "meta/rewards/daily_reward.h"

#include "core/audio/audio_manager.h"
#include "core/data/game_data.h"
#include "core/events/event_dispatcher.h"
#include "core/ui/ui_manager.h"
#include "engine/ports/device.h"
#include "meta/home/show_coins_collected.h"
#include "meta/home/ui_menu_controller.h"
#include "services/facade/rewarded_offer.h"

namespace frostrow {
namespace {

constexpr int kLastDaySkin = 6;
// The doubled claim stands alone for this long.
constexpr float kPlainClaimDelay = 3;
constexpr float kCloseDelay = 1.2f;

// Only a date later than that of the last claim counts, so that turning the clock back pays nothing. A save
// that knows only the day of the year of the last claim takes any other day.
bool IsNewDay() {
    const DateTime now = Use<Device>().Now();
    if (const auto last = GameData::FirstDayDate()) return DayOf(now) > *last;
    return GameData::FirstDay() != DayOfYear(now);
}

}  // namespace

// Seven is a valid count but not a valid cell: it means that every day is claimed, so check
// IsClaimOpen before using it as an index.
int DailyReward::GetDayCount() { return std::clamp(GameData::Day(), 0, DayOfReward::kDays); }

bool DailyReward::IsClaimOpen() {
    const int day = GetDayCount();
    // The first claim is open whatever the date, which is why CheckDay can store today's date
    // beforehand without closing it.
    return day == 0 || (day < DayOfReward::kDays && IsNewDay());
}

void DailyReward::OnEnable() {
    details = OrvoAnalytic::CreateDetailParameters({{"gd_level", GameData::LevelUnlock()},
                                                    {"gd_coin", GameData::Diamond()},
                                                    {"gd_DayDailyReward", GetDayCount() + 1}});
    CheckDay();
}

void DailyReward::CheckDay() {
    if (GetDayCount() == 0) GameData::SetFirstDay(Use<Device>().Now());
    ShowDailyReward(GetDayCount());
}

void DailyReward::ShowDailyReward(int day) {
    const bool open = IsClaimOpen();
    // The skin's day offers its own button and no doubling.
    const bool offersCoins = open && day != DayOfReward::kSkinDay;
    SetButtonsUsable(true);
    btnClaimSkin->Owner().SetActive(open && !offersCoins);
    btnClaimX2->Owner().SetActive(offersCoins);
    // Hidden first, so that a reopened panel makes the plain claim wait its full delay again.
    btnClaim->Owner().SetActive(false);
    if (offersCoins) After(kPlainClaimDelay, [this] { btnClaim->Owner().SetActive(true); });

    bestSkin->SetActive(false);
    statusText->Owner().SetActive(!open);
    statusText->SetTerm(day < DayOfReward::kDays ? "daily.tomorrow" : "daily.all_claimed");

    using State = DayOfReward::State;
    for (const Ref<DayOfReward>& cell : listDay) {
        // With two claims made, cells 0 and 1 are claimed and cell 2 is today's if the claim is
        // open; otherwise it looks like the later ones.
        const State unclaimed = open && cell->idDay == day ? State::Today : State::Later;
        cell->ADayShow(cell->idDay < day ? State::Claimed : unclaimed);
    }
}

void DailyReward::Claim() {
    PlaySound("button");
    if (!IsClaimOpen()) return;

    if (GetDayCount() == DayOfReward::kSkinDay) {
        bestSkin->SetActive(true);
        GameData::UnlockSkin(kLastDaySkin);
        PostEvent(*this, EventID::BuySkinComplete);
    } else {
        DayOfReward& cell = *listDay.at(GetDayCount());
        // The amount comes from the cell, so the player gets the number that was on show.
        ShowCoinsCollected::Instance().Show(RewardKind::Coins, cell.CoinReward());
        cell.ShowEffectClaim();
    }
    AfterClaim(ButtonID::ClaimDaily);
}

void DailyReward::ClaimX2() {
    PlaySound("button");
    // Nobody should sit through a video for nothing.
    if (!IsClaimOpen()) return;
    WatchVideo(*this, [this] {
        // Asked again because the plain claim may have been made between the press and this
        // callback, and the day must not pay twice.
        if (!IsClaimOpen()) return;

        if (GetDayCount() != DayOfReward::kSkinDay) {
            DayOfReward& cell = *listDay.at(GetDayCount());
            // A cell that shows 100 pays 200, and its effect text is doubled to match.
            ShowCoinsCollected::Instance().Show(RewardKind::Coins, 2 * cell.CoinReward());
            cell.SetTextEffectX2();
            cell.ShowEffectClaim();
        }
        AfterClaim(ButtonID::ClaimDailyX2);
    });
}

void DailyReward::AfterClaim(ButtonID button) {
    OrvoAnalytic::i_buttonClick(ChannelID::Home, button, details);
    // The cell must be marked before the count moves on: afterwards the index would mean
    // tomorrow's cell, or after the last claim no cell at all, and at() would throw.
    listDay.at(GetDayCount())->ADayShow(DayOfReward::State::Claimed);
    GameData::SetFirstDay(Use<Device>().Now());
    GameData::Day.Set(GetDayCount() + 1);
    // They stay unusable until ShowDailyReward runs at the next opening, so no press lands during
    // the closing pause.
    SetButtonsUsable(false);
    After(kCloseDelay, [this] { Close(); });
}

void DailyReward::Close() {
    // The player may have left during the pause, and the page they went to must not be replaced.
    if (UIManager::Instance().GetCurrentPage() != "DailyReward") return;
    UIManager::Instance().ShowDefaultPage();
    UIMenuController::Instance().CheckState();
}

void DailyReward::SetButtonsUsable(bool usable) {
    for (const Ref<Button>& button : {btnClaim, btnClaimX2, btnClaimSkin}) button->SetInteractable(usable);
}

}  // namespace frostrow
