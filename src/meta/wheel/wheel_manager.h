#pragma once

#include <string>
#include <vector>

#include "core/data/api_infor.h"
#include "core/singleton.h"
#include "engine/ui/button.h"
#include "meta/rewards/best_reward_open.h"
#include "meta/wheel/wheel_item.h"
#include "services/analytics/orvo_analytic.h"

namespace frostrow {

// The lucky wheel. A prize that was drawn waits in the store until it is claimed or declined, so the stars
// of a spin are never lost.
class WheelManager final : public SceneSingleton<WheelManager> {
public:
    // The slot that a draw from 0 to 99 falls on; 0 when the weights end before it.
    static int SlotOfDraw(const ApiInfor::WheelTable& weights, int draw);

    void FreeSpin();
    void CollectReward();
    void CollectRewardX2();
    // A skin is claimed by a video, or declined.
    void CollectRewardSkin();
    void NoThanksSkin();
    void ShowSpinButton();

    void OnEnable() override;

    // By the picture numbers of GameConfig::valueWheelSpins.
    std::vector<std::string> listImgItems;
    std::vector<Ref<WheelItem>> listWheelItemScrips;
    Ref<Button> btnSpin;
    Ref<Button> close;
    // The result popup, with its look for coins or items and its look for a skin.
    Ref<BestRewardOpen> Best;
    Ref<Object> itemBest;
    Ref<Label> TextBest;
    Ref<Image> ImgItemBest;
    Ref<SkinShow> skinBests;

private:
    WheelItem& Slot(int index) const { return *listWheelItemScrips.at(static_cast<std::size_t>(index)); }
    void SetDataWheel();
    void SetDataWheelSkin();
    void StartSpin();
    Sequence Spin(int indexWheelRandom);
    void ShowResult();
    // Pays that many times the prize, and ends the spin.
    void Claim(int times);
    void Report(ButtonID button) const;

    Details details;
};

// The wheel's star bar, and its offer of two more stars for a video.
class SpinManager final : public SceneSingleton<SpinManager> {
public:
    void ShowLineStar();
    void AdsToStar();

    void OnEnable() override;

    Ref<Label> numberStar;
    Ref<Label> costText;
    Ref<Image> lineStar;

private:
    Details details;
};

}  // namespace frostrow
