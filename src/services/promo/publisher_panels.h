#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/label.h"

// Button handlers for panels that the game does not ship, and that a publisher may add.
namespace frostrow {

// A developer's panel with a button for each of the facade's calls.
class TestAPI final : public Component {
public:
    Ref<Label> TxtStatus;

    void ShowBanner();
    void HideBanner();
    void ShowFull();
    void ShowReward();
    void GotoGame();
    void GotoStore();
    void ShowFullMore();
};

// Leads to one other game in the device's store app.
class UpdateGames final : public Component {
public:
    std::string androidPackage;

    void OnPressMoreGameButton() const;
};

// The panel of a survey offer.
class PollfishUiPanel final : public Component {
public:
    void Close();
};

}  // namespace frostrow
