/*
 * Fills a panel with a star rating form and wires it to a controller, which must offer StarClick,
 * RateMe, activeStar and rate.
 */
#pragma once

#include "play/rules/player_rules.h"
#include "scenes/kit/kit.h"

namespace frostrow {

inline constexpr Vec2 kRatingFormSize{980, 760};

// Fills the panel of a page "Rate", for the home screen's controller or a level's.
template <class Controller>
void AddRatingForm(Object& panel, Controller& controller) {
    using namespace Kit;
    constexpr int kStars = 5;

    AddRig(panel, "hero", "win", At(0, 136), 1.3f).SetSkin(PlayerRules::WornSkin());
    AddText(panel, Term{"rate.question"}, At(0, 14, 840, 60), Ink(42));
    for (int id = 0; id < kStars; ++id) {
        Image& slot = AddPicture(panel, "icon/star_empty", At(Spread(id, kStars, 144), -100, 132, 132));
        // Ids count from zero, so the fifth star reports 4.
        MakeButton(slot).Calls<&Controller::StarClick>(controller, id);
        // The full star lies over its empty one and starts hidden. Stars are appended in id order,
        // so in a list that starts empty the index equals the id.
        controller.activeStar.emplace_back(AddPicture(slot, "icon/star", Fill()).Owner())->SetActive(false);
    }
    controller.rate =
        AddButton(panel, Term{"rate.send"}, At(0, -254, 440, 124)).Calls<&Controller::RateMe>(controller);
    // Nothing can be sent until the controller enables the button.
    controller.rate->SetInteractable(false);
}

}  // namespace frostrow
