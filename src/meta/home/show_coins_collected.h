#pragma once

#include <array>
#include <functional>
#include <string>

#include "core/singleton.h"
#include "engine/ui/label.h"
#include "meta/home/wallet.h"

namespace frostrow {

// The home screen's wallet effect: a popup with the amount, icons that fly to a counter, and a count-up at
// whose end the coins change hands. What is still under way when the screen goes is settled then.
class ShowCoinsCollected final : public SceneSingleton<ShowCoinsCollected> {
public:
    // By RewardKind.
    struct Look {
        std::string picture;
        Ref<Object> target;
    };

    // Credits a positive amount and debits a negative one. `isStartValue` marks the coins of a won level,
    // which are owed already. Several effects may run at once.
    void Show(RewardKind type, int valueAdd, bool isStartValue = false);
    // Debits the price, unless the player cannot afford it.
    [[nodiscard]] bool Spend(int price);
    // The count-up alone, which also pays the difference.
    void ShowTextEff(int start, int end, bool isStartValue = false);
    void SetDiamond();

    void Awake() override;
    void OnEnable() override;
    void Start() override { SetDiamond(); }
    void OnDisable() override;

    Ref<Label> coinTextMain;
    // Furnishes a popup with that picture and text; items are shown as a pair.
    std::function<void(Object&, const std::string& picture, bool pair, const std::string& text)>
        popupTemplate;
    Vec2 iconSize;
    std::array<Look, 3> looks;

private:
    const Look& LookOf(RewardKind type) const { return looks.at(static_cast<std::size_t>(type)); }
    Sequence Move(RewardKind type, int valueAdd, bool isStartValue);
    void FlyIcon(RewardKind type, int itemsCarried);
    Sequence TextCountEff2(int start, int amount, bool isStartValue);
    void OnBalanceReplaced();
    void ShowBalance();

    // While any runs, the counter is theirs.
    int countUps = 0;
};

}  // namespace frostrow
