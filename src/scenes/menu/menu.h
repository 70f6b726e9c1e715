#pragma once

#include <array>
#include <set>
#include <string>

#include "meta/home/ui_menu_controller.h"
#include "scenes/kit/pages.h"
#include "scenes/kit/prizes.h"

namespace frostrow {

// The scene "Menu" while it is built: what the builder of each page and widget is given.
struct Menu {
    struct Screen {
        // Fills the screen, and is active while the page is open.
        Object& page;
        // All below the strip of the title and the close button.
        Object& body;
        Button& close;
    };

    // A page with a backdrop and a title, in place of the home page. Popups come from `pages`.
    Screen AddScreen(const std::string& name, const Kit::Caption& title);
    // A close button in the top right corner of a page, which Escape presses too.
    Button& AddWayHome(Object& page);
    // Keeps the coin and item counters in front of that page. They take 700 x 120 of its top left corner.
    void ShowCountersOn(const std::string& page) { pagesWithCounters.insert(page); }

    // Always active: the object for components that run throughout a visit.
    Object& canvas;
    Kit::Pages& pages;
    UIMenuController& controller;
    // The page "SelectMode".
    Object& home;
    std::set<std::string> pagesWithCounters;

    // Places on the home page, for their features to fill or to bind.
    // Its origin is where the hero's feet stand. There is room 340 to each side, 400 above, and for a button
    // of 300 x 76 at (0, -44).
    Ref<Object> stage;
    // Empty boxes for AddEntry.
    Ref<Object> onlineGift;
    Ref<Object> luckyBox;
    // Boxes of 150 x 150.
    std::array<Ref<Object>, 2> promotions;
    Ref<Button> mazeButton;
    // The capsule under the star line's text.
    Ref<Object> starLine;
    Ref<Object> achievementsDot;
    // Where the counters lie while no page keeps them in front.
    Ref<Object> counterPlace;
};

// Makes a box in the home page's side columns a round button with an icon and a caption, which LabelOf
// reaches.
Button& AddEntry(Kit::Node box, const std::string& icon, const Kit::Caption& caption);
// A red dot on the top right corner, switched off.
Object& AddRedDot(Kit::Node node);
// A hand that taps at that point of its parent.
Object& AddHint(Kit::Node parent, Vec2 tip);

}  // namespace frostrow
