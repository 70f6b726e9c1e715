/*
 * Wraps the rating form in a popup of the form's own size and passes it the menu's controller.
 */
#include "scenes/menu/menu_parts.h"
#include "scenes/rating_form.h"

namespace frostrow {

using namespace Kit;

void AddRatePage(Menu& menu) {
    const Popup popup = menu.pages.AddPopup("Rate", Term{"rate.title"}, kRatingFormSize,
                                            Pages::Closing::ToDefaultPage, Tone::Gold);
    AddRatingForm(popup.panel, menu.controller);
}

}  // namespace frostrow
