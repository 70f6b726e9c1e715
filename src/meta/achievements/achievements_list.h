#pragma once

#include <functional>
#include <map>

#include "engine/ui/scroll_view.h"
#include "meta/achievements/achievements_control.h"
#include "meta/achievements/dailly_mission_ui.h"
#include "services/analytics/orvo_analytic.h"

namespace frostrow::Merita {

// The rows of the achievements page, and their claims. It runs throughout a visit of the home screen, so
// that a new day resets the daily ones whether or not the page is opened.
class AchievementsList final : public IObserver {
public:
    static constexpr float kRowHeight = 146.8f;
    static constexpr float kRowSpacing = 10;

    struct Tab {
        // Its content holds the rows.
        Ref<ScrollView> grid;
        // Shown while a row of the tab is unlocked and not claimed.
        Ref<Object> badge;
    };

    // Shows the daily or the permanent tab, built anew.
    void Res(bool daily);
    // Each pays only for a complete row that is not claimed yet.
    void Click(ProgressAchievement& achievement);
    void ClickX2(ProgressAchievement& achievement);
    void ResetAchievementNewDay();

    void OnUpdate(Object* element, int id) override;
    void OnEnable() override;
    void Start() override;

    // Adds an AchievementElement and an AchievementDataObject. The row's first child slides away at a claim.
    Template rowTemplate;
    Tab permanentTab;
    Tab dailyTab;
    // On the home screen, for either tab.
    Ref<Object> homeBadge;
    Ref<DaillyMissionUI> mission;
    Signal<bool /*daily*/> tabShown;

private:
    const Tab& TabOf(bool daily) const { return daily ? dailyTab : permanentTab; }
    void InitList();
    void OutputInfo2(AchievementDataObject& view, ProgressAchievement& achievement);
    void SetTranformGrid();
    void ShowBadges();
    int Percent(const ProgressAchievement& achievement) const;
    bool IsClaimable(const ProgressAchievement& achievement) const;
    void Claim(ProgressAchievement& achievement, int coins);
    void SlideAway(int id);
    void Report(ButtonID button) const;
    void ReportEarned(int coins) const;

    Details details;
    // The rows of the current tab, by id.
    std::map<int, Ref<AchievementDataObject>> achievementInstances;
    bool isOnDailyTab = true;
};

// Brings up the daily tab whenever its object appears.
class ResAchievement final : public Component {
public:
    void OnEnable() override { achie->Res(true); }

    Ref<AchievementsList> achie;
};

// The handler of a button that hides its object.
class SetActiveAchievement final : public Component {
public:
    void SetActive() { Owner().SetActive(false); }
};

}  // namespace frostrow::Merita
