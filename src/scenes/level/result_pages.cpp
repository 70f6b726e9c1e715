/*
 * Builds the pages for a death in a campaign level and for its end. Each is a popup; three of them
 * get a component whose fields take the widgets it works with, and the buttons call the HUD
 * controller, the level manager or that component. AddResultPages puts all four into the HUD's
 * Pages, so the HUD and the level manager must exist first and outlive the buttons that refer to
 * them.
 */
#include "scenes/level/result_pages.h"

#include "netplay/hud/result_panels.h"
#include "play/rules/player_rules.h"
#include "scenes/kit/prizes.h"
#include "scenes/level/star_display.h"
#include "scenes/rating_form.h"

namespace frostrow {

using namespace Kit;
using namespace WLanKorvel;

namespace {

void AddHero(Node panel, std::string_view animation, float x, float y, float scale) {
    // The glow is added first so that it lies behind the figure, and it grows with it: at scale
    // 1.5 it is 360 wide and 15 above the figure's position.
    AddPicture(panel, "ui/glow", At(x, y + 10 * scale, 240 * scale, 240 * scale)).color = Colour("ice");
    AddRig(panel, "hero", animation, At(x, y), scale).SetSkin(PlayerRules::WornSkin());
}

void AddRevivePage(Pages& pages, UIControllerWLan& hud) {
    const Popup popup =
        pages.AddPopup("Revive", Term{"revive.title"}, {1000, 700}, Pages::Closing::NoButton, Tone::Red);
    Node panel = popup.panel;
    auto& revive = popup.page.Add<RevivePanel>();
    AnswersEscape(AddCloseButton(panel)).Calls<&RevivePanel::btnClose>(revive);
    AddHero(panel, "cry", -230, 60, 1.5f);
    AddText(panel, Term{"revive.question"}, At(0, -92, 860, 60), Ink(42));

    revive.btnRevive = AddButton(panel, "0", At(-220, -216, 410, 124), Tone::Gold, "icon/coin")
                           .Calls<&UIControllerWLan::ReviveCoin>(hud);
    // The button starts with "0", and its label is passed on so that the panel can write the
    // figure there. This has to follow the line that sets btnRevive, which it dereferences.
    revive.coibReveive = LabelOf(*revive.btnRevive);
    revive.countdown = AddReviveCountdown(popup, {210, 40}, *revive.btnRevive);
    revive.btnReviveAds = AddVideoButton(panel, Term{"revive.free"}, At(220, -216, 410, 124))
                              .Calls<&UIControllerWLan::ReveiveAds>(hud)
                              .Owner();
    revive.balance = AddCounter(panel, "icon/coin", At(230, -230, 330, 72));
    // AddCounter returns the label inside the counter, so the parent is the counter as a whole.
    // The caption is added to that object and is shown and hidden with it.
    revive.coin = revive.balance->Owner().Parent();
    AddText(*revive.coin, Term{"revive.balance"}, At(0, 62, 330, 44), Prose(30));
    revive.btnSkipLevel = AddVideoButton(panel, Term{"level.skip"}, Bottom(0, -76, 460, 112))
                              .Calls<&UIControllerWLan::SkipLevel>(hud)
                              .Owner();
}

// A button that hands itself to its handler, which switches it off once it has paid.
void AddFreeItem(Node panel, float x, const std::string& icon, const std::string& name, UIControllerWLan& hud,
                 void (UIControllerWLan::*handler)(Button&)) {
    Image& card = AddPicture(panel, "ui/card", At(x, 60, 280, 320));
    AddPicture(card, icon, At(0, 62, 150, 150));
    Button& button = AddVideoButton(card, "+1", At(0, -84, 220, 96));
    // The handler is known only at run time, so it can't be a template argument of Calls; that is
    // also why the caller passes the name. The lambda copies the member pointer but refers to the
    // button and the controller.
    button.OnClick(name, hud, [&hud, &button, handler] { (hud.*handler)(button); });
}

void AddFalsePage(Pages& pages, UIControllerWLan& hud, LevelManagerOfLevel& level) {
    const auto [page, panel] =
        pages.AddPopup("False", Term{"LOSE"}, {1080, 700}, Pages::Closing::NoButton, Tone::Red);
    auto& defeat = page.Add<FalsePanel>();
    // The glow is 408 wide here and reaches 204 to each side, while the cards begin at 190. They
    // are added later, so they cover its rim.
    AddHero(panel, "cry", 0, 40, 1.7f);
    AddFreeItem(panel, -330, "icon/shield", "UIControllerWLan.FreeShieldClick", hud,
                &UIControllerWLan::FreeShieldClick);
    AddFreeItem(panel, 330, "icon/speed", "UIControllerWLan.FreeSpeeClick", hud,
                &UIControllerWLan::FreeSpeeClick);

    AddButton(panel, Term{"level.home"}, At(-220, -216, 410, 124), Tone::Red, "icon/home")
        .Calls<&LevelManagerOfLevel::GoHome>(level);
    // Restart and room share this place, so just one of them should be on at a time; FalsePanel
    // gets both objects.
    constexpr Place kOnward = At(220, -216, 410, 124);
    defeat.btnReset = AddButton(panel, Term{"level.restart"}, kOnward, Tone::Green, "icon/restart")
                          .Calls<&UIControllerWLan::RestartLevel>(hud)
                          .Owner();
    defeat.btnRoom = AddButton(panel, Term{"level.room"}, kOnward, Tone::Green, "icon/friends")
                         .Calls<&LevelManagerOfLevel::GoRoom>(level)
                         .Owner();
}

void AddVictoryPage(Pages& pages, UIControllerWLan& hud) {
    const auto [page, holder] = pages.AddBarePopup("Victory");
    auto& victory = page.Add<VictoryPanelLevel>();
    Object& panel = AddPanel(holder, Term{"VICTORY"}, {980, 880}, Tone::Gold);

    Spin(AddPicture(panel, "ui/rays", At(0, 150, 460, 460)), 24);
    victory.nameLevel = AddText(panel, "", At(0, 310, 600, 60), Ink(48));
    // The place has no width because AddStarDisplay works from the height alone.
    victory.showStars = AddStarDisplay(panel, At(0, 160, 0, 190));
    victory.showStars->activeAnimation = true;
    victory.score = AddCounter(panel, "icon/trophy", At(-205, -6, 340, 80));
    victory.numberCoin = AddCounter(panel, "icon/coin", At(215, -6, 340, 80));

    victory.fullStart = AddVideoButton(panel, Term{"victory.double_stars"}, At(-210, -140, 400, 116))
                            .Calls<&VictoryPanelLevel::GetFullStar>(victory);
    // One click runs two handlers, both on the panel.
    victory.getDiamondAds = AddVideoButton(panel, Term{"victory.double_coins"}, At(210, -140, 400, 116))
                                .Calls<&VictoryPanelLevel::DoubleCoin>(victory)
                                .Calls<&VictoryPanelLevel::GetDiamonAds>(victory);
    victory.continueBtn =
        AddButton(panel, Term{"level.continue"}, At(0, -296, 520, 132), Tone::Green, "icon/next")
            .Calls<&UIControllerWLan::OnContinueClick>(hud);
    // The popup has no close button, so Escape continues to the next step.
    AnswersEscape(*victory.continueBtn);
}

void AddRatePage(Pages& pages, UIControllerWLan& hud, LevelManagerOfLevel& level) {
    const auto [page, panel] =
        pages.AddPopup("Rate", Term{"rate.title"}, kRatingFormSize, Pages::Closing::NoButton, Tone::Gold);
    // The level manager is told of the closing, and the page manager goes back to the default
    // page.
    AnswersEscape(AddCloseButton(panel))
        .Calls<&LevelManagerOfLevel::CloseRate>(level)
        .Calls<&UIManager::ShowDefaultPage>(pages.manager);
    AddRatingForm(panel, hud);
}

}  // namespace

void AddResultPages(NetworkedHud& hud, LevelManagerOfLevel& level) {
    AddRevivePage(hud.pages, hud.controller);
    AddFalsePage(hud.pages, hud.controller, level);
    AddVictoryPage(hud.pages, hud.controller);
    AddRatePage(hud.pages, hud.controller, level);
}

}  // namespace frostrow
