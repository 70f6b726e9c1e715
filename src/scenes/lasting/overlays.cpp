/*
 * Furnishes the wipe, the toasts, the dialog and the loading overlay that lie over scenes. Each
 * recipe builds the pictures and labels, then hands references to them to a manager component,
 * which fills in the words and switches the parts on. Texts therefore start empty, and the wipe,
 * the toasts and the loading overlay start switched off.
 */
#include "scenes/lasting/overlays.h"

#include "core/ui/dialog.h"
#include "core/ui/fade_mgr.h"
#include "core/ui/fault_notices.h"
#include "core/ui/toast_mgr.h"
#include "engine/render/canvas.h"
#include "scenes/kit/pages.h"

namespace frostrow {

using namespace Kit;

namespace {

constexpr float kToastSeconds = 2.2f;
constexpr float kCaptionSeconds = 1.5f;
// A notice of the machine's faults says more than a toast, and may come in the middle of play.
constexpr float kNoticeSeconds = 4.5f;

// Springs up, stays, and fades away.
void ShowBriefly(Object& object, float seconds) {
    constexpr float kComing = 0.2f;
    constexpr float kGoing = 0.3f;
    const auto sample = [&object, seconds](float progress) {
        // Reaches 1 after kComing seconds and stays there. In a clip of 2.2 seconds, progress 0.05
        // is 0.11 seconds in and gives 0.55.
        const float come = std::min(1.0f, progress * seconds / kComing);
        // The smaller of the two ramps wins, so the fade takes over in the last 0.3 seconds. A
        // clip shorter than 0.5 seconds would never become fully opaque.
        object.alpha = std::min(come, (1 - progress) * seconds / kGoing);
        object.SetScale(Lerp(0.8f, 1.0f, Eased(Ease::OutBack, come)));
    };
    object.SetActive(false);
    // The sample refers to the object, and is handed to a component on that same object.
    object.Add<HideToast>(UIPanel::Clip{seconds, sample});
}

// Keeps a lone button in the middle of its row, and a pair side by side.
class CentredPair final : public Component {
public:
    CentredPair(Object& optional, Object& always) : optional(optional), always(always) {}

    // Runs each frame, so the row follows whenever the optional button is switched. With that
    // button at x = -210 the other stands at 210, and at 0 when it is alone. Both need the same
    // anchor in the parent for the mirroring to hold.
    void LateUpdate() override {
        const Vec2 other = optional->LocalPosition();
        always->SetLocalPosition({optional->IsActive() ? -other.x : 0, other.y});
    }

private:
    Ref<Object> optional;
    Ref<Object> always;
};

}  // namespace

void MakeLastingCanvas(Object& object, std::string name, int order) {
    object.name = std::move(name);
    object.Add<Canvas>(order).FitScreen();
    object.Add<KeepAcrossScenes>();
}

void FurnishWipe(Object& canvas) {
    MakeLastingCanvas(canvas, "Wipe", Order::kWipe);
    FadeMgr& wipe = canvas.Add<FadeMgr>();
    // As wide as the canvas but 1900 high, so on a layout 1080 high it reaches 410 past the top
    // and the bottom.
    Image& sheet = AddPicture(canvas, "ui/wipe", {.size = {0, 1900}, .stretch = {1, 0}});
    sheet.fit = Fit::Cover;
    AddPicture(sheet, "ui/wipe_emblem", At(0, 40, 400, 400));
    // The emblem is a child of the sheet, so it comes and goes with it.
    wipe.imageFade = sheet.Owner();
    wipe.pressShield = AddBox(canvas, "Shield").Add<Blocker>().Owner();
    wipe.imageFade->SetActive(false);
    wipe.pressShield->SetActive(false);
}

// They lie over the wipe, so that a message given on the way out of a scene is still read.
void FurnishToasts(Object& canvas) {
    MakeLastingCanvas(canvas, "Toasts", Order::kWipe + 1);
    ToastMgr& toasts = canvas.Add<ToastMgr>();
    toasts.panel = AddPicture(canvas, "ui/toast", Bottom(0, 230, 1040, 96)).Owner();
    toasts.toastText = AddText(*toasts.panel, "", Inset(48, 8, 48, 8), Outlined(42));
    ShowBriefly(*toasts.panel, kToastSeconds);

    toasts.textLevel = AddText(canvas, "", At(0, 160, 1400, 160), Outlined(120));
    // The caption has no panel, so the clip plays on the label's own object.
    ShowBriefly(toasts.textLevel->Owner(), kCaptionSeconds);

    FaultNotices& notices = canvas.Add<FaultNotices>();
    Object& notice = AddPicture(canvas, "ui/toast", Top(0, -120, 1500, 150)).Owner();
    notices.panel = notice;
    notices.icon = AddPicture(notice, "icon/warning", Left(80, 0, 96, 96));
    TextStyle wrapping = Outlined(36, Align::Left);
    wrapping.wrap = true;
    notices.text = AddText(notice, "", Inset(150, 12, 50, 12), wrapping);
    ShowBriefly(notice, kNoticeSeconds);
}

void FurnishDialog(Object& canvas) {
    MakeLastingCanvas(canvas, "Dialog", Order::kDialog);
    Dialog& dialog = canvas.Add<Dialog>();
    AddShade(canvas);
    Object& panel = AddPanel(canvas, "", {1000, 620});
    PopIn(panel);
    dialog.tileText = LabelOf(panel);
    // Leaves a box of 840 x 270 in the panel. Its lower edge is 220 up, and the buttons end at
    // 190, so 30 stay free between them.
    dialog.messageText = AddText(panel, "", Inset(80, 130, 80, 220), Prose(44));

    Button& no = Clicks(AddButton(panel, "", Bottom(-210, 130, 380, 120), Tone::Red));
    Button& yes = Clicks(AddButton(panel, "", Bottom(210, 130, 380, 120)));
    no.Calls<&Dialog::OnPressCancelButton>(dialog);
    yes.Calls<&Dialog::OnPressOkButton>(dialog);
    // Escape acts as the close button, which has a handler of its own, apart from the no button's.
    Clicks(AnswersEscape(AddCloseButton(panel))).Calls<&Dialog::OnPressCloseButton>(dialog);
    dialog.noObj = no.Owner();
    dialog.noText = LabelOf(no);
    dialog.yesObj = yes.Owner();
    dialog.yesText = LabelOf(yes);
    // The order matters: the no button is the one that may be missing, and the yes button is the
    // one that moves.
    panel.Add<CentredPair>(no.Owner(), yes.Owner());
}

Object& AddLoadingOverlay(Node parent) {
    Object& overlay = AddShade(parent).Owner();
    overlay.SetActive(false);
    overlay.Add<LoadingPanel>();
    Spin(AddPicture(overlay, "ui/spinner", At(0, 0, 180, 180)), 1.2f);
    return overlay;
}

}  // namespace frostrow
