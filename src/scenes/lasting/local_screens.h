#pragma once

#include "engine/ports/stand_in_screens.h"
#include "engine/scene/object.h"

namespace frostrow {

// The stand-ins' screens in the game's look.
class LocalScreens final : public StandInScreens {
public:
    void ShowAdCard(AdCard request) override;
    void HideAdCard() override;
    void SetAdStrip(bool visible, BannerAnchor anchor) override;
    void ChooseProfile(const std::vector<Profile>& profiles,
                       std::function<void(std::optional<std::string>)> done) override;

private:
    // The tips take turns.
    std::size_t tipsShown = 0;
    Ref<Object> card;
    Ref<Object> strip;
};

}  // namespace frostrow
