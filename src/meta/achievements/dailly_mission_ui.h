#pragma once

#include <array>

#include "core/singleton.h"
#include "engine/anim/rig.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace frostrow {

// The reward for claiming all six achievements of a day: two locked skins, or wheel stars when fewer are
// left.
class DaillyMissionUI final : public SceneSingleton<DaillyMissionUI> {
public:
    static constexpr int kDailyAchievements = 6;

    void Check();
    // Grants the skins, or opens the panel of the stars.
    void OpenRewardMission();
    void NothanksClick() { GrantStars(1); }
    void ClaimX2Click();
    // Each has one of the offered skins celebrate.
    void Click1() { Celebrate(0); }
    void Click2() { Celebrate(1); }

    void OnEnable() override;
    void Update() override;

    Ref<Label> textStar;
    Ref<Label> timeRemainText;
    Ref<Label> claimedText;
    Ref<Object> textComplete;
    Ref<Object> clock;
    Ref<Button> claimBtn;
    Ref<Object> rewardPanel;
    Ref<Label> rewardStarText;
    Ref<Object> btnNothanks;
    Ref<Object> objSkin;
    Ref<Object> objStar;
    std::array<Ref<Rig>, 2> figures;

private:
    void FindSkin();
    void Celebrate(std::size_t figure);
    void GrantSkins();
    void GrantStars(int times);
    void Finish();

    // Two, or none.
    std::vector<int> offeredSkins;
    SequenceHandle showNothank;
    // The two figures share it.
    bool canSmile = true;
};

}  // namespace frostrow
