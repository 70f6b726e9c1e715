#pragma once

#include <string_view>
#include <vector>

#include "core/data/stored_value.h"
#include "core/singleton.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "services/analytics/orvo_analytic.h"

namespace frostrow::WLanKorvel {

// The HUD of a networked level: the widgets that the level writes into, and what its pages' buttons do.
class UIControllerWLan final : public SceneSingleton<UIControllerWLan> {
public:
    void PauseClick();
    void ClosePauseSetting();
    void SettingClick();
    void RestartLevel();
    // For a video, unlocks the next level and starts it.
    void SkipLevel();

    // For a video, one item. Each button pays once.
    void FreeSpeeClick(Button& btn);
    void FreeShieldClick(Button& btn);

    void ReviveCoin();
    void ReveiveAds();

    // The id counts from 0.
    void StarClick(int id);
    void RateMe();

    // Goes on after a win: home when alone, else to the room.
    void OnContinueClick();
    // Back to the room, with the next level chosen.
    void GoRoom();
    void GoHome();
    // The same, and the home screen forgets the last result.
    void GoHomeClick();

    void Start() override { details = OrvoAnalytic::ProgressDetails(); }

    Ref<Label> time;
    // Only versus maps have this second clock.
    Ref<Label> timeRevive;
    // The countdown bars.
    Ref<Object> timeShield;
    Ref<Object> timeSpeed;
    // The rating page's submit button and filled stars.
    Ref<Button> rate;
    std::vector<Ref<Object>> activeStar;

private:
    struct FreeItem;

    void OfferItem(const FreeItem& item, Button& btn);
    // Reports the button and plays its sound.
    void Press(ChannelID channel, ButtonID button) const;
    void PrepareToLeave() const;

    Details details;
    int idStarRate = 0;
};

}  // namespace frostrow::WLanKorvel
