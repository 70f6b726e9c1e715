#include "scenes/lasting/achievement_registry.h"

#include "meta/achievements/achievements_control.h"
#include "scenes/kit/kit.h"
#include "scenes/lasting/overlays.h"

namespace frostrow {

using namespace Kit;
using namespace Merita;

namespace {

constexpr Vec2 kPopupSize{640, 112};

void FurnishPopup(Object& popup) {
    popup.size = kPopupSize;
    popup.alpha = 0;
    AddPicture(popup, Toned("ui/card", Tone::Gold), Fill());
    AchievementDataObject& view = AddAchievementView(popup, 130);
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
