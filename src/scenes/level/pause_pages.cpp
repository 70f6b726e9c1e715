/*
 * Builds the two pages of a paused level: the menu and the editor of the on-screen controls. Each
 * page gets a component, PauseUIWLan or SettingControlUIWLan, whose fields take the widgets made
 * here, while clicks go to the HUD controller, the editor or the level manager. The menu opens the
 * editor by the page name "Setting", so both pages have to be added to the same Pages.
 */
#include "scenes/level/pause_pages.h"

#include "netplay/hud/pause_panels.h"
#include "scenes/kit/prizes.h"

namespace frostrow {

using namespace Kit;
using namespace WLanKorvel;

namespace {

// Rows are 136 apart and buttons 116 high, which leaves 20 between them: row 0 lies at -10 and row
// 1 at -146.
constexpr Place PauseSlot(int column, int row) {
    return At(Spread(column, 2, 440), -10 - 136 * static_cast<float>(row), 420, 116);
}

void AddControlsButton(Node layout, Place place, UIControllerWLan& hud, UIManager& pages) {
    // The click has two handlers: one tells the controller, the other shows the page. The second
    // holds a reference to the manager, which must outlive the button.
    AddButton(layout, Term{"pause.controls"}, place, Tone::Blue, "icon/dpad")
        .Calls<&UIControllerWLan::SettingClick>(hud)
        .OnClick("UIManager.ShowPage:Setting", pages, [&pages] { pages.ShowPage("Setting"); });
}

void AddHomeButton(Node layout, Place place, UIControllerWLan& hud) {
    AddButton(layout, Term{"level.home"}, place, Tone::Red, "icon/home")
        .Calls<&UIControllerWLan::GoHomeClick>(hud);
}

// Returns what marks it as the chosen one.
Object& AddScheme(Node panel, SettingControlUIWLan& editor, int scheme, float x) {
    const bool stick = scheme == SettingControlUIWLan::kJoystick;
    Image& card = AddPicture(panel, "ui/card", At(x, 150, 330, 210));
    // The highlight is made before the icon and the text so that it lies beneath them. The tick is
    // its child, so switching this one object shows or hides both.
    Image& chosen = AddPicture(card, Toned("ui/card", Tone::Green), Fill());
    AddPicture(AddPicture(chosen, Toned("ui/round", Tone::Green), TopRight(-22, -22, 76, 76)), "icon/check",
               At(0, 3, 48, 48));
    AddPicture(card, stick ? "icon/joystick" : "icon/dpad", At(0, 28, 112, 112));
    AddText(card, Term{stick ? "pad_editor.joystick" : "pad_editor.buttons"}, At(0, -56, 290, 50), Ink(36));
    MakeButton(card).Calls<&SettingControlUIWLan::SellectControl>(editor, scheme);
    return chosen.Owner();
}

Slider& AddSetting(Node panel, const Term& name, float y) {
    AddText(panel, name, At(-230, y, 240, 60), Ink(38, Align::Left));
    return AddSlider(panel, At(130, y, 450, 72));
}

}  // namespace

void AddPausePage(Pages& pages, UIControllerWLan& hud, LevelManagerBase& level) {
    const auto [page, panel] =
        pages.AddPopup("Pause", Term{"pause.title"}, {1000, 580}, Pages::Closing::NoButton);
    auto& pause = page.Add<PauseUIWLan>();
    AnswersEscape(AddButton(panel, Term{"pause.resume"}, At(0, 136, 560, 132), Tone::Green, "icon/play"))
        .Calls<&UIControllerWLan::ClosePauseSetting>(hud);

    // Both layouts use the same slots of one panel, so only one box should be on at a time;
    // PauseUIWLan holds both.
    Object& alone = AddBox(panel, "OnePlayer");
    AddButton(alone, Term{"level.restart"}, PauseSlot(0, 0), Tone::Blue, "icon/restart")
        .Calls<&UIControllerWLan::RestartLevel>(hud);
    AddControlsButton(alone, PauseSlot(1, 0), hud, pages.manager);
    pause.skip1 =
        AddVideoButton(alone, Term{"level.skip"}, PauseSlot(0, 1)).Calls<&UIControllerWLan::SkipLevel>(hud);
    AddHomeButton(alone, PauseSlot(1, 1), hud);
    pause.panel1Player = alone;

    Object& together = AddBox(panel, "TwoPlayers");
    AddControlsButton(together, PauseSlot(0, 0), hud, pages.manager);
    AddHomeButton(together, PauseSlot(1, 0), hud);
    Place below = PauseSlot(0, 1);
    // The second row has a single button here, so it takes the row's height but is centred.
    below.position.x = 0;
    // Only the host is offered the room; its button lies over the guest's reminder.
    AddText(together, Term{"pause.game_goes_on"}, At(0, below.position.y, 380, 90), Prose(30));
    // For a class with virtual functions typeid gives the type of the object itself, so the
    // handler's name follows the manager actually passed.
    pause.btnReturnRoom =
        AddButton(together, Term{"level.room"}, below, Tone::Gold, "icon/friends")
            .OnClick(ShortTypeName(typeid(level)) + ".GoRoom", level, [&level] { level.GoRoom(); });
    pause.panel2Player = together;
}

void AddControlsPage(Pages& pages, UIControllerWLan& hud) {
    Object& page = pages.Add("Setting");
    auto& editor = page.Add<SettingControlUIWLan>();
    AddShade(page);
    Object& panel = AddPanel(page, Term{"pad_editor.title"}, {860, 760});
    AnswersEscape(AddCloseButton(panel)).Calls<&UIControllerWLan::ClosePauseSetting>(hud);

    // The middle entry is null because just two schemes have a card, so code that walks the list
    // must allow for it.
    editor.checkControl = {AddScheme(panel, editor, SettingControlUIWLan::kJoystick, -180), nullptr,
                           AddScheme(panel, editor, SettingControlUIWLan::kButtons, 180)};
    editor.size = AddSetting(panel, Term{"pad_editor.size"}, -14);
    editor.opacity = AddSetting(panel, Term{"pad_editor.opacity"}, -100);
    AddText(panel, Term{"pad_editor.hint"}, At(0, -174, 740, 50), Prose(32));

    AddButton(panel, Term{"pad_editor.reset"}, At(-185, -268, 340, 108), Tone::Blue, "icon/refresh")
        .Calls<&SettingControlUIWLan::Default>(editor);
    // Saving and closing are two handlers of one click. The close button has just the second, so
    // it leaves without calling Save.
    AddButton(panel, Term{"pad_editor.save"}, At(185, -268, 340, 108), Tone::Green, "icon/check")
        .Calls<&SettingControlUIWLan::Save>(editor)
        .Calls<&UIControllerWLan::ClosePauseSetting>(hud);
}

}  // namespace frostrow
