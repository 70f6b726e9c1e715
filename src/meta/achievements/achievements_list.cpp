/*
 * Builds the rows of the tab on show from the registry, pays out claims and starts the daily
 * achievements afresh on a new day. Res is the one path that rebuilds: it clears the old tab,
 * switches, creates rows, sizes the grid and updates the badges. A single row is refreshed in
 * place by OnUpdate. Click and ClickX2 both pay through Claim, which changes the stored state
 * first and then slides the card away. The map achievementInstances has to match the visible rows,
 * since the grid's height comes from its size.
 */
#include "meta/achievements/achievements_list.h"

#include "core/audio/audio_manager.h"
#include "core/data/game_data.h"
#include "core/events/achievements.h"
#include "core/events/event_dispatcher.h"
#include "engine/ports/device.h"
#include "engine/ports/store.h"
#include "engine/scene/tween.h"
#include "meta/achievements/enemy_info.h"
#include "meta/home/show_coins_collected.h"
#include "meta/rewards/time_daily_reward.h"
#include "services/facade/rewarded_offer.h"
#include "services/online/account_manager.h"
#include "services/online/cloud_save.h"

namespace frostrow::Merita {
namespace {

constexpr float kNewDayDelay = 0.5f;
constexpr float kSlideSeconds = 0.3f;
constexpr int kFullPercent = 100;
constexpr int kOnlineMinutes = 25;

// Both ends belong to the range, so ids 13 to 23 count as encounters.
bool IsEncounter(int id) { return id >= Encounter::kFirst && id <= Encounter::kLast; }

// The others stay claimed: for good, or until the next day.
bool Repeats(const Achievement& achievement) {
    const int id = achievement.GetID();
    return !achievement.GetDailyAchievement() && !IsEncounter(id) && id != Achievements::kGameRated &&
           id != Achievements::kNewAccount;
}

bool IsListed(const ProgressAchievement& achievement, bool daily) {
    // A claimed achievement drops out of the list here, and with it out of the badge's count.
    if (achievement.GetDailyAchievement() != daily || achievement.GetCollect()) return false;
    if (achievement.GetID() != Achievements::kNewAccount) return achievement.CountsToday();
    // The row for a new account shows to players who are not logged on, and after a log-on only if
    // the account is new. IsNewAccount is asked only once someone is logged on.
    return !FacebookAndPlayFabManager::IsLoggedOnPlayFab() || PlayfabDataServer::Instance().IsNewAccount();
}

bool HasUnlockedRow(bool daily) {
    // This asks the registry and not the rows, so it also answers for the tab whose rows are not
    // built.
    return std::ranges::any_of(AchievementsControl::Instance().GetAchievements(),
                               [daily](const auto& row) { return IsListed(row, daily) && row.GetState(); });
}

}  // namespace

void AchievementsList::OnEnable() {
    // The details are taken once per enabling, and the reports of that visit share them.
    details = OrvoAnalytic::ProgressDetails();
    // An unlock rebuilds the current tab, which moves the row up among the unlocked ones.
    Listen(*this, EventID::AchievementComplete, [this] { Res(isOnDailyTab); });
    Invoke(kNewDayDelay, [this] {
        // The reset comes before Res, so that the rows are built from the new day's state.
        ResetAchievementNewDay();
        Res(isOnDailyTab);
    });
}

void AchievementsList::Start() { AchievementsControl::Instance().AddObserver(*this); }

void AchievementsList::ResetAchievementNewDay() {
    const DateTime now = Use<Device>().Now();
    // A date that cannot be read would count as today for ever.
    const std::optional<DateTime> lastReset = ParseDate(Use<Store>().GetText("LastDay"));
    // Calendar days are compared, not hours: a reset at 23:50 is followed by another at 00:10. A
    // clock set back to an earlier day resets nothing, and a missing date counts as a new day.
    if (lastReset && DayOf(now) <= DayOf(*lastReset)) return;

    GameData::FruitInDayIndex.Set(
        Random::Shared().Range(int{Achievements::kDailyBanana}, Achievements::kDailyWatermelon));
    GameData::SetLastDay(now);
    for (Achievement& achievement : AchievementsControl::Instance().GetAchievements()) {
        if (achievement.GetDailyAchievement()) achievement.Reset();
    }
    // The mission's button depends on both the counter and the flag, so both are cleared before
    // Check redraws it.
    GameData::DaillyComplete.Set(0);
    GameData::CompleteDailyMission.Set(false);
    mission->Check();
}

void AchievementsList::Res(bool daily) {
    // This has to use the old value of isOnDailyTab, because the rows to clear belong to the tab
    // that was on show until now.
    for (Object* row : TabOf(isOnDailyTab).grid->content->Children()) {
        // An inactive row is skipped by RowLayout, and it tells the end of a running slide that
        // the row is no longer in use.
        row->SetActive(false);
        row->Destroy();
    }
    achievementInstances.clear();

    isOnDailyTab = daily;
    dailyTab.grid->Owner().SetActive(daily);
    permanentTab.grid->Owner().SetActive(!daily);
    // SetTranformGrid counts the entries that InitList adds to the map, so the two cannot change
    // places.
    InitList();
    SetTranformGrid();
    TabOf(daily).grid->ScrollTo(0);
    ShowBadges();
    tabShown.Emit(daily);
}

void AchievementsList::InitList() {
    // Two passes put unlocked rows on top and keep the registry's order within each group: locked
    // A, unlocked B and locked C come out as B, A, C.
    for (const bool unlocked : {true, false}) {
        for (ProgressAchievement& achievement : AchievementsControl::Instance().GetAchievements()) {
            if (!IsListed(achievement, isOnDailyTab) || achievement.GetState() != unlocked) continue;
            Object& row = Object::Instantiate(rowTemplate, {}, TabOf(isOnDailyTab).grid->content.Get());
            const int id = achievement.GetID();
            // The view sits on the card inside the row, so its owner is what slides, and the
            // card's parent is the row.
            Ref<AchievementDataObject> view = row.GetAll<AchievementDataObject>().at(0);
            view->Owner().Get<AchievementElement>()->achievementID = id;
            OutputInfo2(*view, achievement);
            achievementInstances[id] = view;
        }
    }
}

void AchievementsList::OutputInfo2(AchievementDataObject& view, ProgressAchievement& achievement) {
    const int id = achievement.GetID();
    const int percent = Percent(achievement);
    view.Describe(achievement);
    // The handlers keep a reference into the registry's vector, which holds because its entries do
    // not move.
    view.reward->OnClick(fmt::format("AchievementsList.Click:{}", id), *this,
                         [this, &achievement] { Click(achievement); });
    view.x2Reward->OnClick(fmt::format("AchievementsList.ClickX2:{}", id), *this,
                           [this, &achievement] { ClickX2(achievement); });
    // Nobody should sit through a video for twice nothing.
    view.x2Reward->Owner().SetActive(achievement.GetCoin() > 0);
    // Online time is shown in minutes worked back from the percentage: 40 percent gives 40 * 25 /
    // 100, so "10/25". Others show their raw count.
    view.processbarText->SetText(
        id == Achievements::kDailyTimeOnline
            ? fmt::format("{}/{}", percent * kOnlineMinutes / kFullPercent, kOnlineMinutes)
            : fmt::format("{}/{}", achievement.GetProgress(), achievement.MAX_PROGRESS_VALUE));
    view.UpdateLineProcess(percent, kFullPercent);
    view.SetColect(percent >= kFullPercent);
}

void AchievementsList::OnUpdate(Object* /*element*/, int id) {
    const auto row = achievementInstances.find(id);
    // An achievement of the other tab, or one that is not listed, has no row to refresh.
    if (row == achievementInstances.end()) return;
    OutputInfo2(*row->second, *AchievementsControl::Instance().FindAchievementByID(id));
}

int AchievementsList::Percent(const ProgressAchievement& achievement) const {
    // An unlocked achievement is complete whatever its count says, since UnlockAchievement can
    // unlock it early.
    if (achievement.GetState()) return kFullPercent;
    const double maximum = achievement.MAX_PROGRESS_VALUE;
    const bool countsDown = achievement.GetID() == Achievements::kDailyTimeOnline;
    // Time online is stored as seconds left, so it is turned round: with a maximum of 1500 and 900
    // left, progress is 600, or 40 percent.
    const double progress =
        countsDown ? maximum - TimeDailyReward::Instance().SecondsLeftToday() : achievement.GetProgress();
    return static_cast<int>(std::lround(std::clamp(progress / maximum, 0.0, 1.0) * kFullPercent));
}

bool AchievementsList::IsClaimable(const ProgressAchievement& achievement) const {
    return !achievement.GetCollect() && Percent(achievement) >= kFullPercent;
}

void AchievementsList::SetTranformGrid() {
    Object& grid = *TabOf(isOnDailyTab).grid->content;
    const auto rows = static_cast<float>(achievementInstances.size());
    // The size is set before Arrange, which measures from the top of the box. Three rows give 3 *
    // 146.8 + 5 * 10 = 490.4.
    grid.size.y = rows * kRowHeight + (rows + 2) * kRowSpacing;
    grid.Get<RowLayout>()->Arrange();
}

void AchievementsList::ShowBadges() {
    for (const bool daily : {true, false}) TabOf(daily).badge->SetActive(HasUnlockedRow(daily));
    // The home badge is read off the two tab badges, so they have to be set first.
    homeBadge->SetActive(dailyTab.badge->IsActive() || permanentTab.badge->IsActive());
}

void AchievementsList::Click(ProgressAchievement& achievement) {
    if (!IsClaimable(achievement)) return;
    // The amount is read before Claim, which may reset the achievement.
    const int coins = achievement.GetCoin();
    PlaySound("button");
    Claim(achievement, coins);
    if (achievement.GetDailyAchievement()) {
        Report(ButtonID::ClaimDailyAchievement);
        ReportEarned(coins);
    }
    if (IsEncounter(achievement.GetID())) return;
    ReportEarned(coins);
    Report(ButtonID::ClaimAchievemnt);
}

void AchievementsList::ClickX2(ProgressAchievement& achievement) {
    if (!IsClaimable(achievement)) return;
    Report(ButtonID::ClaimAchievemntX2);
    PlaySound("button");
    RewardedOffer{OfferID::ClaimAchievemntX2, details}.Run(*this, [this, &achievement] {
        // Checked again, because the row may have been claimed by the plain button between the tap
        // and the reward.
        if (!IsClaimable(achievement)) return;
        const int coins = 2 * achievement.GetCoin();
        Claim(achievement, coins);
        ReportEarned(coins);
    });
}

// All that is stored changes at once, so nothing hangs on the slide coming to its end.
void AchievementsList::Claim(ProgressAchievement& achievement, int coins) {
    ShowCoinsCollected::Instance().Show(RewardKind::Coins, coins);
    achievement.SetCollect(true);
    // A repeatable achievement starts over at once and can be earned again. The others keep the
    // mark set above, which takes them off the list.
    if (Repeats(achievement)) achievement.Reset();
    if (achievement.GetDailyAchievement()) {
        // The counter goes up before Check, so the sixth claim enables the mission's button right
        // away.
        GameData::DaillyComplete.Add(1);
        mission->Check();
    }
    ShowBadges();
    PostEvent(*this, EventID::UpdateData);
    SlideAway(achievement.GetID());
}

void AchievementsList::SlideAway(int id) {
    const auto found = achievementInstances.find(id);
    // The tab may have been switched before the reward came; the claim is then paid without a
    // slide.
    if (found == achievementInstances.end()) return;
    Object& card = found->second->Owner();
    Tween::MoveLocalX(card, -card.Size().x, kSlideSeconds)
        .With(Ease::In)
        .OnComplete(*this, [this, id, &card] {
            // If Res has cleared the row during the slide, the map may already hold a new row
            // under this id, and erasing it would lose that one.
            if (!card.Parent()->IsActive()) return;
            // The row is only hidden here; the next Res destroys it with the rest of the tab.
            card.Parent()->SetActive(false);
            // The entry goes before the grid is resized, so that the height is worked out for one
            // row fewer.
            achievementInstances.erase(id);
            SetTranformGrid();
        });
}

void AchievementsList::Report(ButtonID button) const {
    OrvoAnalytic::i_buttonClick(ChannelID::AchievementPopup, button, details);
}

void AchievementsList::ReportEarned(int coins) const {
    OrvoAnalytic::e_inGameCashflow(ChannelID::AchievementPopup, GameCurrency::Coin, coins, GameEarnType::Earn,
                                   details);
}

}  // namespace frostrow::Merita
