/*
 * Holds the pieces that the menu's page builders share: screens with a title strip, a way home,
 * round entries, red dots and tapping hands. They only build and return objects; apart from the
 * way home, callers connect the clicks.
 */
#include "scenes/menu/menu.h"

namespace frostrow {

using namespace Kit;

Menu::Screen Menu::AddScreen(const std::string& name, const Caption& title) {
    constexpr float kStrip = 150;
    Object& page = pages.Add(name);
    AddBackdrop(page, "backdrop/page");
    // The ribbon, 120 high around 80 below the top, ends at 140, so a strip of 150 keeps the body
    // clear of it.
    Object& body = AddBox(page, "Body", Inset(0, kStrip, 0, 0));
    AddRibbon(page, title, Top(0, -80, 500, 120));
    return {page, body, AddWayHome(page)};
}

Button& Menu::AddWayHome(Object& page) {
    return AnswersEscape(AddIconButton(page, "icon/close", TopRight(-84, -76, 104, 104), Tone::Red))
        .Calls<&UIManager::ShowDefaultPage>(pages.manager);
}

Button& AddEntry(Node box, const std::string& icon, const Caption& caption) {
    Object& entry = AddBox(box, "Entry");
    AddPicture(entry, "ui/round", At(0, 12, 140, 140));
    AddPicture(entry, icon, At(0, 22, 104, 104));
    AddText(AddPicture(entry, "ui/pill", At(0, -58, 172, 44)), caption, Inset(12, 0, 12, 0), Outlined(30));
    return MakeButton(entry);
}

Object& AddRedDot(Node node) {
    Object& dot = AddPicture(node, "ui/badge", TopRight(-22, -16, 44, 44)).Owner();
    Pulse(dot, 1.15f);
    dot.SetActive(false);
    return dot;
}

Object& AddHint(Node parent, Vec2 tip) {
    Object& hint = AddBox(parent, "Hint", At(tip.x, tip.y));
    // The box stands at the tip and carries the tilt, so the hand inside it bobs along the tilted
    // line.
    hint.SetRotation(35);
    Bob(AddPicture(hint, "ui/hand", At(18, -80, 130, 130)), 22, 0.45f);
    return hint;
}

}  // namespace frostrow
