#include "scenes/lasting/achievement_registry.h"

#include "meta/achievements/achievements_control.h"
#include "scenes/kit/kit.h"
#include "scenes/lasting/overlays.h"

namespace frostrow {

using namespace Kit;
using namespace Merita;

namespace {

constexpr Vec2 kPopupSize{640, 112};
// In the popup's units. Its words are all of one size, and the title takes two lines where one is too short
// for it, so that a level can show the cards with their words as large as the HUD's smallest and make them
// narrower without shrinking a word. The picture gives up width with the card, to leave the title its room:
// it is as wide as the card is high at the popup's width, and of each unit that the card gives up it gives
// up kPictureShare.
constexpr float kPopupWords = 25;
constexpr float kPopupPicture = 84;
constexpr float kPictureShare = 0.12f;
constexpr float kPopupMargin = 4;
constexpr float kPopupBar = 37;
// What the coins and their amount take at the right end, which the words take too when there are none.
constexpr float kPopupReward = 130;

void FurnishPopup(Object& popup) {
    popup.size = kPopupSize;
    popup.alpha = 0;
    AddPicture(popup, Toned("ui/card", Tone::Gold), Fill());
    popup.Add<AchievementElement>();
    AchievementDataObject& view = popup.Add<AchievementDataObject>();
    // The picture's width and the words' left edge are this much plus kPictureShare of the card's width.
    const float picture = kPopupPicture - kPictureShare * kPopupSize.x;
    view.icon = AddPicture(popup, "",
                           {.position = {kPopupMargin + picture / 2, 0},
                            .size = {picture, kPopupPicture},
                            .anchor = {(kPictureShare - 1) / 2, 0},
                            .stretch = {kPictureShare, 0}});
    view.words = AddBox(popup, "Words",
                        {.position = {(2 * kPopupMargin + picture - kPopupReward) / 2, 0},
                         .size = {-2 * kPopupMargin - picture - kPopupReward, -2 * kPopupMargin},
                         .anchor = {kPictureShare / 2, 0},
                         .stretch = {1 - kPictureShare, 1}});
    view.rewardRoom = kPopupReward - kPopupMargin;
    const float title = kPopupSize.y - 3 * kPopupMargin - kPopupBar;
    TextStyle titleStyle = Ink(kPopupWords, Align::Left);
    titleStyle.wrap = true;
    const Place top{.position = {0, -title / 2}, .size = {0, title}, .anchor = {0, 0.5f}, .stretch = {1, 0}};
    const Place bottom{
        .position = {0, kPopupBar / 2}, .size = {0, kPopupBar}, .anchor = {0, -0.5f}, .stretch = {1, 0}};
    view.header = AddText(*view.words, "", top, titleStyle);
    view.processBarFill = AddBar(*view.words, bottom);
    view.processbarText = AddText(*view.words, "", bottom, Outlined(kPopupWords));
    view.coins = AddBox(popup, "Reward");
    AddPicture(*view.coins, "icon/coin", Right(-72, 20, 48, 48));
    view.rewardText = AddText(*view.coins, "", Right(-72, -24, 110, 40), Ink(32));
}

}  // namespace

AchievementDataObject& AddAchievementView(Object& box, float room) {
    const float height = box.size.y;
    const float left = height + 10;
    const auto line = [left, room](float y, float lineHeight) {
        return Place{
            .position = {(left - room) / 2, y}, .size = {-left - room, lineHeight}, .stretch = {1, 0}};
    };
    box.Add<AchievementElement>();
    AchievementDataObject& view = box.Add<AchievementDataObject>();
    view.icon = AddPicture(box, "", Left(height * 0.55f, 2, height * 0.75f, height * 0.75f));
    view.header = AddText(box, "", line(height * 0.19f, height * 0.34f), Ink(height * 0.26f, Align::Left));
    view.processBarFill = AddBar(box, line(-height * 0.17f, 40));
    view.processbarText = AddText(box, "", line(-height * 0.17f, 40), Outlined(26));
    return view;
}

void FurnishAchievements(Object& canvas) {
    MakeLastingCanvas(canvas, "Achievements", Order::kToast);
    AchievementsControl& registry = canvas.Add<AchievementsControl>();
    registry.resetAllProgressAchievementsInStart = false;
    registry.useMultipleAchievements = true;
    registry.popupTemplate = FurnishPopup;
    // Most unlocks come in a level, whose top edge holds the HUD and the tutorial's hints: small, then, and
    // in the middle of the bottom edge, between the pad and the ice button, where a maze has its outer wall.
    registry.achievementsGrid = AddBox(canvas, "Popups", Bottom(0, 0, kPopupSize.x, 0))
                                    .Add<RowLayout>(6, RowLayout::Growth::kUp)
                                    .Owner();
    registry.achievementsGrid->SetScale(0.75f);
    canvas.Add<AchievementsObserver>();
}

}  // namespace frostrow
