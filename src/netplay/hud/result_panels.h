#pragma once

#include "core/singleton.h"
#include "core/ui/show_stars.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "netplay/hud/versus_panels.h"
#include "services/analytics/orvo_analytic.h"

namespace frostrow::WLanKorvel {

// Shows the price of a revive, and lets the button be pressed only by a player who can pay it.
void ShowRevivePrice(Label& price, Button& button);

// What a death in a campaign level offers, and what giving up does.
class RevivePanel final : public Component {
public:
    // Gives up: alone the level is left, together the player watches the other one.
    void btnClose();

    Ref<Label> coibReveive;
    Ref<Button> btnRevive;
    Ref<Object> btnReviveAds;
    Ref<Object> btnSkipLevel;
    // The player's balance, shown where coins are the only way back.
    Ref<Object> coin;
    Ref<Label> balance;
    // The count to a free revive on the same page, which giving up ends.
    Ref<RevivePanelWLan> countdown;

private:
    // Whether some player has given up.
    static bool CheckPlayerCloseReive();
    static void WatchTheLiving();

    void OnEnable() override;
};

// Shown when nobody is left to play.
class FalsePanel final : public Component {
public:
    Ref<Object> btnReset;
    Ref<Object> btnRoom;

private:
    void OnEnable() override;
};

// The result of a won campaign level, with two offers.
class VictoryPanelLevel final : public SceneSingleton<VictoryPanelLevel> {
public:
    // For a video, the level's stars count twice toward the wheel.
    void GetFullStar();
    // The coin offer: the first reports it, the second shows its video and pays the level's coins again.
    void DoubleCoin();
    void GetDiamonAds();

    Ref<Label> nameLevel;
    Ref<Label> score;
    Ref<Label> numberCoin;
    Ref<ShowStars> showStars;
    Ref<Button> fullStart;
    Ref<Button> getDiamondAds;
    Ref<Button> continueBtn;

private:
    void OnEnable() override;
    void ShowFullStar();
    void DoubleStars();
    void PayCoinsAgain();

    Details details;
};

}  // namespace frostrow::WLanKorvel
