#include "scenes/menu/menu_parts.h"

namespace frostrow {

using namespace Kit;

void AddRatePage(Menu& menu) {
    constexpr int kStars = 5;
    UIMenuController& controller = menu.controller;
    Object& panel = menu.pages.AddPopup("Rate", Term{"home_rate.title"}, {980, 600}).panel;
    AddText(panel, Term{"home_rate.question"}, At(0, 130, 820, 70), Ink(48));

    for (int index = 0; index < kStars; ++index) {
        Image& star = AddPicture(panel, "icon/star_empty", At(Spread(index, kStars, 156), 5, 140, 140));
        MakeButton(star).Calls<&UIMenuController::StarClick>(controller, index);
        controller.activeStar.emplace_back(AddPicture(star, "icon/star", Fill()).Owner())->SetActive(false);
    }
    controller.rate = AddButton(panel, Term{"home_rate.send"}, At(0, -170, 380, 120))
                          .Calls<&UIMenuController::RateMe>(controller);
    controller.rate->SetInteractable(false);
}

}  // namespace frostrow
