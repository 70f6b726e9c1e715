/*
 * Puts together the HUD of a networked level and connects it to the components that drive it.
 * BuildNetworkedHud works from back to front: the displays, the pages, then the control pad
 * between the layout editor and the pause page. Presses on the pad and on the pause button go
 * straight to methods of those components. AddReviveCountdown stands apart and adds to a revive
 * page that its caller has already made.
 */
#include "scenes/level/networked_hud.h"

#include "engine/ui/input.h"
#include "netplay/hud/controll_ui_setting_wlan.h"
#include "netplay/hud/ui_fruit_level.h"
#include "play/level/control_effects.h"
#include "scenes/level/board.h"
#include "scenes/level/hud_parts.h"
#include "scenes/level/pad.h"
#include "scenes/level/pause_pages.h"

namespace frostrow {

using namespace Kit;
using namespace WLanKorvel;

namespace {

// The bar gives itself its size, which leaves room for a title left of the fruits.
Label& AddWaveBar(Node parent, const LevelData& level) {
    // The width of 0 is only a filler, as AddSlots works it out from the number of waves.
    const WaveRow waves = AddWaveRow(parent, Top(0, -56, 0, 140), level);
    Object& capsule = *waves.row.Parent();
    // Shrinks the fruits, the marker and the title along with the capsule: a height of 140 shows
    // as 81.2, and text of size 58 as about 34.
    capsule.SetScale(0.58f);
    waves.row.SetLocalPosition({150, 0});

    auto& bar = capsule.Add<UIFruitLevel>();
    bar.listFruitUI = waves.icons;
    bar.checkFruit = waves.marker;
    return AddText(capsule, "", Left(185, 0, 270, 100), Outlined(58));
}

// Lies over the control while the layout is edited, and takes its presses.
Object& AddDragHandle(Object& control) {
    auto& drag = control.Add<UIDragButton>();
    // A child of the control, so it moves along while the control is dragged.
    Object& handle = AddBox(control, "DragHandle");
    // The movement controls are hollow in the middle, the action buttons are not.
    const bool hollow = !control.Get<Button>();
    AddPicture(handle, "icon/move", hollow ? At(0, 0, 84, 84) : TopLeft(24, -24, 72, 72));
    handle.Add<Button>().dragged.Connect(drag, [&drag] { drag.Drag(Input::PointerPixel()); });
    handle.SetActive(false);
    return handle;
}

void AddControlPad(Node parent) {
    Object& box = AddBox(parent, "ControlPad");
    const Pad pad = BuildPad(box);
    auto& controls = box.Add<ControllUISettingWLan>();
    pad.ice.Calls<&ControllUISettingWLan::AClick>(controls);
    pad.shield.Calls<&ControllUISettingWLan::SheildCLick>(controls);
    pad.speed.Calls<&ControllUISettingWLan::SpeedClick>(controls);
    controls.shieldTxt = AddStock(pad.shield);
    controls.speedTxt = AddStock(pad.speed);

    // The joystick and the direction buttons take the same place on the pad, so both are handed
    // over as the choices for moving.
    controls.movingControl = {pad.joystick.Owner(), nullptr, pad.directionButtons};
    controls.imgControl = pad.translucent;
    controls.buttonController = {pad.directionButtons, pad.joystick.Owner(), pad.ice.Owner(),
                                 pad.shield.Owner(), pad.speed.Owner()};
    controls.buttonSize = controls.buttonController;
    // The handles are added in the order of buttonController, so an index means the same control
    // in both lists.
    for (const Ref<Object>& control : controls.buttonController) {
        controls.dragHandles.emplace_back(AddDragHandle(*control));
    }
}

}  // namespace

RevivePanelWLan& AddReviveCountdown(const Popup& popup, Vec2 centre, Button& coinButton) {
    auto& countdown = popup.page.Add<RevivePanelWLan>();
    // The words are 60 high around 120, so they end 90 above the centre, 5 clear of the ring,
    // which reaches 85.
    AddText(popup.panel, Term{"revive.back_in"}, At(centre.x, centre.y + 120, 500, 60), Ink(40));
    Image& ring = AddPicture(popup.panel, Toned("ui/round", Tone::Gold), At(centre.x, centre.y, 170, 170));
    Pulse(ring);
    countdown.timeLineText = AddText(ring, "5", At(0, 4, 150, 120), Outlined(96));
    countdown.btnRevive = coinButton;
    countdown.coibReveive = LabelOf(coinButton);
    return countdown;
}

NetworkedHud BuildNetworkedHud(const LevelData& level, LevelManagerBase& manager) {
    Object& canvas = AddCanvas("HUD");
    auto& controller = canvas.Add<UIControllerWLan>();
    Object& displays = AddBox(canvas, "Displays");
    Label& title = AddWaveBar(displays, level);
    const PowerUpBars bars = AddPowerUpBars(displays);
    controller.timeShield = bars.timeShield;
    controller.timeSpeed = bars.timeSpeed;

    Pages pages(canvas, false);
    Object& play = pages.AddDefault("GamePlay");
    Button& pause = AnswersEscape(AddIconButton(play, "icon/pause", TopRight(-84, -70, 112, 112)))
                        .Calls<&UIControllerWLan::PauseClick>(controller);
    KeepSceneryClearOf(pause.Owner());
    // What is added later lies in front, so the calls for the editor, the pad and the pause page
    // have to keep their order.
    AddControlsPage(pages, controller);
    // In front of the editor, whose shade must not hide it, and behind every popup.
    AddControlPad(*play.Parent());
    AddPausePage(pages, controller, manager);
    return {controller, displays, title, pages};
}

}  // namespace frostrow
