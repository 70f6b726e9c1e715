#pragma once

#include "meta/rewards/prize.h"

namespace frostrow {

// The lucky box, which a video opens once a visit.
class LuckyBoxManager final : public Component {
public:
    Ref<Object> closeGift;
    Ref<Object> openGift;
    PrizeView giftLayer;

    // For a draw from 0 to 99. The amount is drawn here.
    static Prize PrizeFor(int draw);

    void ClamClick();
    void CloseGiftLayer() { giftLayer.effect->SetActive(false); }
    void CloseLuckyBox();

    // However the page was left, the box is closed at the next visit.
    void OnEnable() override;

private:
    void Open();
    void SetClosed(bool closed);

    bool isClose = true;
};

// The home screen's bar of stars toward the lucky box.
class LuckyBoxButton final : public Component {
public:
    static constexpr int kFullBar = 10;
    static constexpr float kWidthPerStar = 21;

    // It is as wide as the full bar.
    Ref<Image> slider;
    // The box below the full bar, and at it.
    Ref<Object> box1;
    Ref<Object> box2;

    void OnEnable() override;

private:
    void ShowStars();
};

}  // namespace frostrow
