#pragma once

#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"

namespace frostrow {

// One day's cell of the seven-day reward.
class DayOfReward final : public Component {
public:
    static constexpr int kDays = 7;
    static constexpr int kSkinDay = kDays - 1;

    enum class State { Claimed = -1, Today, Later };

    // From 0.
    int idDay = 0;
    Ref<Object> checkImage;
    Ref<Object> selectArrow;
    Ref<Object> todayLight;
    Ref<Label> nameDay;
    // The skin's day has none of these three.
    Ref<Object> effectClaim;
    Ref<Label> textReward;
    Ref<Label> textRewardEffect;

    // 0 for a day that pays no coins.
    static int GetRewardCoin(int idDay);

    // What the cell shows, and therefore pays.
    int CoinReward() const { return coinReward; }
    void ADayShow(State state);
    void ShowEffectClaim() { effectClaim->SetActive(true); }
    void SetTextEffectX2() { textRewardEffect->SetNumber(2 * coinReward); }

    void OnEnable() override;

private:
    int coinReward = 0;
};

// Brings today's cell into view whenever the panel opens.
class AutoScrollDaily final : public Component {
public:
    // How far the strip of cells reaches to either side of its middle position.
    static constexpr float kReach = 1134.999f;

    Ref<ScrollView> panelSelect;

    void OnEnable() override;
};

}  // namespace frostrow
