/*
 * Builds the missions page: a list with a daily and a permanent tab on the left, and the prize for
 * completed missions on the right. AchievementsList gets a function that furnishes a row, the two
 * tabs and the mission panel, while DaillyMissionUI gets the parts of that panel and its claim
 * popup. The builders create the parts of every state at once, often in the same place, and leave
 * it to these components to choose which are shown.
 */
#include "meta/achievements/achievements_list.h"
#include "scenes/lasting/achievement_registry.h"
#include "scenes/menu/menu_parts.h"
#include "scenes/menu/prize_popup.h"

namespace frostrow {

using namespace Kit;
using namespace Merita;

namespace {

constexpr float kListWidth = 1240;
// The scroll area is inset by 40 on both sides, which leaves 1160, so a row of 1140 has 20 to
// spare.
constexpr float kRowWidth = kListWidth - 100;

// Serves as the list's row template, so it must set the row's size itself. Texts start empty or as
// placeholders, to be filled through the view.
void FurnishRow(Object& row) {
    row.size = {kRowWidth, AchievementsList::kRowHeight};
    Object& card = AddBox(row, "Card", At(0, 0, row.size.x, row.size.y));
    // Both backgrounds fill the card. The golden one is added later and covers the plain one while
    // both are active.
    Object& plain = AddPicture(card, "ui/card", Fill()).Owner();
    Object& golden = AddPicture(card, Toned("ui/card", Tone::Gold), Fill()).Owner();
    AchievementDataObject& view = AddAchievementView(card, 430);
    view.BG1 = plain;
    view.BG2 = golden;

    // The reward alone and the claim buttons take up the same right end of the card, so they are
    // kept in two boxes that can be switched as wholes.
    view.notClaim = AddBox(card, "Reward");
    AddPicture(*view.notClaim, "icon/coin", Right(-190, 2, 72, 72));
    view.rewardText = AddText(*view.notClaim, "", Right(-82, 0, 120, 60), Ink(44, Align::Left));

    view.claim = AddBox(card, "Claim");
    view.x2Reward = AddVideoButton(*view.claim, "x2", Right(-320, 0, 170, 96));
    view.reward = AddButton(*view.claim, "0", Right(-125, 0, 200, 96), Tone::Green, "icon/coin");
    view.rewardText2 = LabelOf(*view.reward);
}

AchievementsList::Tab AddTab(AchievementsList& list, Object& panel, bool daily) {
    ScrollView& grid = AddScroll(panel, Inset(40, 86, 40, 46), Axis::Vertical, 0);
    grid.content->Add<RowLayout>(AchievementsList::kRowSpacing);

    const Place place = Top(daily ? -235 : 235, -16, 440, 108);
    const Term caption{daily ? "missions.daily" : "missions.permanent"};
    const char* icon = daily ? "icon/calendar" : "icon/trophy";
    Clicks(AddButton(panel, caption, place, Tone::Blue, icon)).Calls<&AchievementsList::Res>(list, daily);
    // The current tab is a disabled golden button that covers the blue one, which takes the clicks
    // while its twin is hidden.
    Object& current = AddButton(panel, caption, place, Tone::Gold, icon).Owner();
    current.Get<Button>()->SetEnabled(false);
    // The signal carries true for the daily tab. On true the daily tab's golden button appears and
    // the permanent one's hides, and on false the reverse.
    list.tabShown.Connect(current, [&current, daily](bool shown) { current.SetActive(shown == daily); });
    return {grid, AddRedDot(AddBox(panel, "Badge", place))};
}

void AddMissionPrize(DaillyMissionUI& mission, Object& panel) {
    AddRays(panel, At(0, 40, 420, 420));
    mission.objSkin = AddBox(panel, "Skins");
    // `side` grows in the middle of the body: the first figure is placed with 0 and tested with 1,
    // which gives Click1, and the second is placed with 1 and tested with 2, which gives Click2.
    for (int side = 0; Ref<Rig> & figure : mission.figures) {
        figure = AddRig(*mission.objSkin, "hero", "idle_xuong", At(Spread(side, 2, 200), 0), 1.35f);
        Object& body = AddBox(*mission.objSkin, "Figure", At(Spread(side++, 2, 200), 100, 170, 200));
        Button& tap = body.Add<Button>();
        side == 1 ? tap.Calls<&DaillyMissionUI::Click1>(mission)
                  : tap.Calls<&DaillyMissionUI::Click2>(mission);
    }
    // Stars and skins fill the same middle of the panel as alternative prizes.
    mission.objStar = AddBox(panel, "Stars");
    AddPicture(*mission.objStar, "icon/star", At(0, 60, 200, 200));
    mission.textStar = AddText(*mission.objStar, "", At(0, -50, 300, 80), Outlined(68));
}

void AddStarClaim(DaillyMissionUI& mission, Object& page) {
    const Prize prize = AddPrizePopup(page, Term{"missions.reward"});
    mission.rewardPanel = prize.popup;
    AddPicture(prize.stage, "icon/star", At(0, 30, 240, 240));
    mission.rewardStarText = AddText(prize.stage, "", At(0, -135, 500, 100), Outlined(84));
    prize.AddVideoClaim(Term{"prize.double"}).Calls<&DaillyMissionUI::ClaimX2Click>(mission);
    mission.btnNothanks =
        prize.AddPlainChoice(Term{"prize.claim"}).Calls<&DaillyMissionUI::NothanksClick>(mission).Owner();
}

DaillyMissionUI& AddMission(const Menu::Screen& screen) {
    Object& panel = AddPanel(screen.body, Term{"missions.reward"}, {760, 840}, Tone::Gold);
    // The list panel reaches from -910 to 330. At 560 wide this one reaches from 350 to 910,
    // whereas at 760 it would overlap the list.
    panel.size.x = 560;
    panel.SetLocalPosition({630, -10});
    DaillyMissionUI& mission = panel.Add<DaillyMissionUI>();
    AddText(panel, Term{"missions.goal"}, At(0, 275, 440, 100), Prose(34));
    AddMissionPrize(mission, panel);
    mission.claimedText = AddCounter(panel, "icon/mission", At(0, -140, 220, 60));
    mission.claimBtn = AddButton(panel, Term{"prize.claim"}, At(0, -245, 400, 116))
                           .Calls<&DaillyMissionUI::OpenRewardMission>(mission);

    // The clock and the line that says all is done share the height of -340, so they are meant to
    // take turns.
    mission.clock = AddBox(panel, "Clock", At(0, -340));
    AddPicture(*mission.clock, "icon/clock", At(-95, 2, 52, 52));
    mission.timeRemainText = AddText(*mission.clock, "", At(50, 0, 210, 50), Ink(38, Align::Left));
    mission.textComplete = AddText(panel, Term{"missions.done"}, At(0, -340, 440, 50), Ink(34)).Owner();
    AddStarClaim(mission, screen.page);
    return mission;
}

}  // namespace

void AddAchievementsPage(Menu& menu) {
    // The same name must be passed to both calls, as it is what ties the counters to this screen.
    const Menu::Screen screen = menu.AddScreen("Achiverment", Term{"home.missions"});
    menu.ShowCountersOn("Achiverment");
    AchievementsList& list = menu.canvas.Add<AchievementsList>();
    list.rowTemplate = FurnishRow;
    list.homeBadge = menu.achievementsDot;
    screen.page.Add<ResAchievement>().achie = list;

    Object& panel = AddPicture(screen.body, "ui/panel",
                               {.position = {-290, -10}, .size = {kListWidth, -90}, .stretch = {0, 1}})
                        .Owner();
    list.dailyTab = AddTab(list, panel, true);
    list.permanentTab = AddTab(list, panel, false);
    list.mission = AddMission(screen);
}

}  // namespace frostrow
