/*
 * Builds a scene's pages as switched-off panels and lists them in manager.pages. Screens and
 * popups go into two boxes, the popups in front. Add and AddBarePopup between them see to it that
 * a popup's ignoring_panels names every screen, whichever of the two was added first. AddPopup
 * dresses a bare popup with a titled panel, while the loose helpers at the end work without the
 * page list.
 */
#include "scenes/kit/pages.h"

#include "core/ui/buttons.h"
#include "engine/scene/tween.h"

namespace frostrow::Kit {
namespace {

constexpr float kPopInSeconds = 0.22f;
constexpr float kPopOutSeconds = 0.12f;
constexpr float kFoldedScale = 0.85f;

class PopsIn final : public Component {
public:
    void OnEnable() override { PopIn(Owner()); }
};

}  // namespace

Pages::Pages(Object& canvas, bool showBanner)
    : manager(canvas.Add<UIManager>()),
      screens(AddBox(canvas, "Pages")),
      popups(AddBox(canvas, "Popups")),
      showBanner(showBanner) {}

Object& Pages::Add(const std::string& name) {
    UIPanel& panel = AddPage(screens, name);
    for (Page& page : manager.pages) {
        // The first panel's parent tells a popup from a screen, so an entry in manager.pages must
        // have at least one panel.
        if (page.panels.front()->Owner().Parent() == &popups) page.ignoring_panels.emplace_back(panel);
    }
    return panel.Owner();
}

Object& Pages::AddDefault(const std::string& name) {
    Object& page = Add(name);
    // AddPage has just appended this page, so it is the last one.
    manager.pages.back().default_page = true;
    return page;
}

Popup Pages::AddPopup(const std::string& name, const Caption& title, Vec2 size, Closing closing, Tone tone) {
    const Popup bare = AddBarePopup(name);
    Object& panel = AddPanel(bare.panel, title, size, tone);
    // NoButton matches neither branch, so Escape is not wired here either.
    if (closing == Closing::ToDefaultPage) {
        AnswersEscape(AddCloseButton(panel)).Calls<&UIManager::ShowDefaultPage>(manager);
    } else if (closing == Closing::ToPreviousPage) {
        AnswersEscape(AddCloseButton(panel)).Calls<&UIManager::ShowPreviousPage>(manager);
    }
    return {bare.page, panel};
}

Popup Pages::AddBarePopup(const std::string& name) {
    UIPanel& panel = AddPage(popups, name);
    for (UIPanel* screen : screens.GetAll<UIPanel>())
        manager.pages.back().ignoring_panels.emplace_back(screen);

    Object& page = AddBox(panel, "Page");
    AddShade(page);
    Object& popping = AddBox(page, "Panel");
    // A page on its way out takes no more presses.
    Object& veil = AddBox(panel, "Veil").Add<Blocker>().Owner();
    veil.SetActive(false);

    // Halfway through the way out the page is at alpha 0.5 and the panel at scale 0.925, with the
    // veil on. The way in turns the veil off again, or a reopened popup would take no presses.
    const auto pose = [&page, &popping, &veil](float alpha, float unfolded, bool leaving) {
        page.alpha = alpha;
        popping.SetScale(Lerp(kFoldedScale, 1.0f, unfolded));
        veil.SetActive(leaving);
    };
    panel.show = "PopIn";
    panel.hide = "PopOut";
    panel.clips[panel.show] = {
        kPopInSeconds, [pose](float t) { pose(Eased(Ease::OutQuart, t), Eased(Ease::OutBack, t), false); }};
    panel.clips[panel.hide] = {kPopOutSeconds, [pose](float t) { pose(1 - t, 1 - t, true); }};
    return {page, popping};
}

UIPanel& Pages::AddPage(Object& layer, const std::string& name) {
    Object& box = AddBox(layer, name);
    // Switched off before anything is added, so that components are first enabled when the page
    // opens.
    box.SetActive(false);
    UIPanel& panel = box.Add<UIPanel>();
    manager.pages.push_back({.name = name, .panels = {panel}, .show_banner = showBanner});
    return panel;
}

Button& AnswersEscape(Button& button) {
    button.Owner().Add<AndroidBackButton>();
    return button;
}

Button& Clicks(Button& button) {
    button.Owner().Add<BtnSound>();
    return button;
}

// A button whose first name is Play also answers to Play:2 when the index is 2.
Button& Numbered(Button& button, int index) {
    return button.Named(fmt::format("{}:{}", button.Names().at(0), index));
}

void PopIn(Node panel) {
    panel.object.SetScale(kFoldedScale);
    Tween::Scale(panel.object, 1.0f, kPopInSeconds).With(Ease::OutBack).Unscaled();
}

void PopInWhenShown(Node panel) { panel.object.Add<PopsIn>(); }

Popup AddOverlay(Node parent, const Caption& title, Vec2 size, Tone tone) {
    Object& page = AddBox(parent, "Overlay");
    // Off before PopsIn joins the panel, so the first pop waits until the page is switched on.
    page.SetActive(false);
    AddShade(page);
    Object& panel = AddPanel(page, title, size, tone);
    PopInWhenShown(panel);
    return {page, panel};
}

}  // namespace frostrow::Kit
