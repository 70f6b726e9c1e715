#pragma once

#include <string>

#include "core/ui/show_stars.h"
#include "engine/ui/label.h"
#include "services/analytics/orvo_analytic.h"

namespace frostrow {

// The prepare popup of one level.
class SelectPanel final : public Component {
public:
    void LevelClick(int level);
    void PlayClick();
    void PlayWithFriend();
    // One item for a video: "Speed" or "Shield".
    void AdClick(const std::string& itemType);
    void GetSpeed();
    void GetShield();
    void ResetPanel();
    // Closes the popup and brings the banner back.
    void DeActive();

    void OnEnable() override;

    Ref<Label> levelName;
    Ref<ShowStars> showStars;
    // A player who never launched a level gets the hint, and no way out.
    Ref<Object> handTutorial;
    Ref<Object> close;
    // The glows of the items that were earned here.
    Ref<Object> effectSpeed;
    Ref<Object> effectShield;

private:
    void Report(ButtonID button) const {
        OrvoAnalytic::i_buttonClick(ChannelID::PreparePopup, button, details);
    }

    std::string pathLevel;
    Details details;
};

}  // namespace frostrow
