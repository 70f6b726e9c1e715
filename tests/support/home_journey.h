#pragma once

#include "platform/standins/stand_in_script.h"
#include "support/journey.h"

namespace frostrow {

// The fixture of tests that begin on the home screen, as a player who is past its first hints.
class HomeJourney : public Journey {
protected:
    using Ads = StandInScript::Ads;

    // Long enough for any wallet effect to end.
    static constexpr double kUntilSettled = 4;

    HomeJourney();

    // Boots, and waits until videos are ready and the daily reset has run.
    void OpenHome();
    // Leaves the home screen for another scene.
    void LeaveHome();
    // Arrives on the home screen as a won level would, which unlocked that level.
    void ArriveAfterWin(int unlocked, int stars, int coins);
    void ArriveAfterLoss(int unlocked);

    void SetAds(Ads ads) { drive.Selected().Services().script.ads = ads; }
    // Taps the button, and waits until its video has ended in one way or another.
    void TapForVideo(std::string_view name);
    void SetDate(std::string_view date);
    bool Offers(std::string_view name) const { return State().Offers(name); }

private:
    void Arrive(bool won);
};

}  // namespace frostrow
