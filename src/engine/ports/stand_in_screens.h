#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ports/ad_mediation.h"

namespace frostrow {

// What the local stand-ins put on the screen where an outside service would show its own. The game's
// scenes provide this port, so that it comes in the game's look.
class StandInScreens : public Port {
public:
    struct AdCard {
        AdFormat format = AdFormat::Rewarded;
        // The countdown has run out.
        std::function<void()> finished;
        // The player has pressed the close button. The card stays until HideAdCard.
        std::function<void()> closed;
    };

    virtual void ShowAdCard(AdCard card) = 0;
    virtual void HideAdCard() = 0;
    virtual void SetAdStrip(bool visible, BannerAnchor anchor) = 0;

    struct Profile {
        std::string name;
        // The bytes of a PNG.
        std::string picture;
    };

    // `done` gets one of the profiles' names, a new name, or nothing when the player cancels.
    virtual void ChooseProfile(const std::vector<Profile>& profiles,
                               std::function<void(std::optional<std::string> name)> done) = 0;
};

}  // namespace frostrow
