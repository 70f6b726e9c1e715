/*
 * Puts the online gift in the menu: a TimeDailyReward on the canvas, an entry button with a
 * TimeDailyText, and a popup whose OnlineRewardPanel holds three steps and two claim buttons. The
 * code here makes the widgets and hands them to these components, and the clicks go to their
 * methods.
 */
#include "core/data/game_config.h"
#include "meta/rewards/online_reward_panel.h"
#include "scenes/menu/menu_parts.h"

namespace frostrow {

using namespace Kit;

namespace {

OnlineRewardPanel::Step AddStep(Object& panel, int index, const char* picture, int amount) {
    // The cards are spread for TimeDailyReward::kSteps, while AddOnlineGiftPage lists its steps by
    // hand, so the two counts must stay equal.
    Object& card = AddCard(panel, At(Spread(index, TimeDailyReward::kSteps, 370), 18, 346, 400));
    // The rays hang on this gold card, so they show and hide along with it. It is added before the
    // picture and so lies behind it.
    Object& current = AddCard(card, Fill(-6), Tone::Gold);
    AddRays(current, At(0, 66, 330, 330));
    AddPicture(card, picture, At(0, 70, 220, 220));
    // The amount becomes plain text here, so a later change of the config value does not reach the
    // card.
    AddText(card, fmt::format("+{}", amount), At(0, -62, 280, 64), Outlined(54));
    Label& time = AddCounter(card, "icon/clock", Bottom(4, 62, 280, 60));
    Object& taken = AddTick(card, {120, 148}, 76);
    return {time, current, taken};
}

void AddWidget(Menu& menu) {
    Button& entry = AddEntry(*menu.onlineGift, "icon/gift", "");
    TimeDailyText& widget = entry.Owner().Add<TimeDailyText>();
    widget.textTime = LabelOf(entry);
    widget.readyMark = AddRedDot(entry);
    entry.Calls<&TimeDailyText::TakeGift>(widget);
}

}  // namespace

void AddOnlineGiftPage(Menu& menu) {
    menu.canvas.Add<TimeDailyReward>();
    AddWidget(menu);

    const Popup popup = menu.pages.AddPopup("OnlineGift", Term{"online.title"}, {1250, 800},
                                            Pages::Closing::ToDefaultPage, Tone::Red);
    OnlineRewardPanel& gifts = popup.page.Add<OnlineRewardPanel>();
    AddText(popup.panel, Term{"online.hint"}, Top(0, -126, 1100, 50), Prose(36));
    gifts.steps = {AddStep(popup.panel, 0, "prize/coins_2", GameConfig::onlineCoinStep1),
                   AddStep(popup.panel, 1, "prize/bundle", GameConfig::onlineItemStep2),
                   AddStep(popup.panel, 2, "prize/coins_1", GameConfig::onlineDiamondStep3)};
    gifts.takeX2Btn = AddVideoButton(popup.panel, Term{"prize.double"}, Bottom(-230, 126, 420, 116))
                          .Calls<&OnlineRewardPanel::TakeGiftX2>(gifts);
    gifts.takeBtn = AddButton(popup.panel, Term{"prize.claim"}, Bottom(230, 126, 420, 116))
                        .Calls<&OnlineRewardPanel::TakeGift>(gifts);
}

}  // namespace frostrow
