#pragma once

#include <string>

#include "core/ui/ui_manager.h"
#include "scenes/kit/kit.h"

// A scene's pages, which its UIManager opens by name:
//
//     Pages pages(AddCanvas("Menu"));
//     Object& home = pages.AddDefault("SelectMode");
//     const Popup settings = pages.AddPopup("Setting", Term{"settings.title"}, {1100, 800});
//
// Every page starts switched off, so what is added to it is enabled each time that it opens.
namespace frostrow::Kit {

struct Popup {
    // Fills the screen, over a shade.
    Object& page;
    // What pops in and out.
    Object& panel;
};

class Pages {
public:
    // What the close button, and with it Escape, does.
    enum class Closing { ToDefaultPage, ToPreviousPage, NoButton };

    // Gives the canvas the scene's UIManager. Levels pass false: their pages hide the ad banner.
    explicit Pages(Object& canvas, bool showBanner = true);

    // A page that fills the screen, in place of any other.
    Object& Add(const std::string& name);
    // The same, for the page that the scene starts on.
    Object& AddDefault(const std::string& name);
    // A titled panel over whichever of those pages is open. It takes the place of any other popup.
    Popup AddPopup(const std::string& name, const Caption& title, Vec2 size,
                   Closing closing = Closing::ToDefaultPage, Tone tone = Tone::Blue);
    // The same with an empty box for a panel, and no button.
    Popup AddBarePopup(const std::string& name);

    UIManager& manager;

private:
    UIPanel& AddPage(Object& layer, const std::string& name);

    Object& screens;
    Object& popups;
    bool showBanner;
};

// Lets Escape click the button whenever a finger could.
Button& AnswersEscape(Button& button);
// Has the button play the sound "button".
Button& Clicks(Button& button);
// Lets scripts tell it from its like: it also answers to its first name, a colon and the index.
Button& Numbered(Button& button, int index);
// Has a panel outside any page pop in, once.
void PopIn(Node panel);
// The same each time that it is switched on.
void PopInWhenShown(Node panel);
// A titled panel over a shade that belongs to no page. It is off until its component switches `page` on.
Popup AddOverlay(Node parent, const Caption& title, Vec2 size, Tone tone = Tone::Blue);

}  // namespace frostrow::Kit
