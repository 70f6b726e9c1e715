/*
 * Checks that the vibration switch and the chosen language take effect at once and survive a
 * restart. Both tests go through the settings page by tapping, then compare the stored value with
 * what the widgets show.
 */
#include "core/data/game_data.h"
#include "engine/ui/localization.h"
#include "meta/home/set_language.h"
#include "meta/home/settings_manager.h"
#include "support/home_journey.h"

namespace frostrow {
namespace {

class SettingsPage : public HomeJourney {
protected:
    void OpenSettings() {
        OpenHome();
        Tap("UIMenuController.SettingClick");
    }
};

TEST_F(SettingsPage, TheVibrationSwitchIsStoredAndShownAgain) {
    OpenSettings();
    // Vibration starts switched on, so the first tap turns it off and the one after the restart
    // turns it on again.
    Tap("VibrationSetting.VibrationOn");
    EXPECT_FALSE(GameData::Vibration());
    Restart();
    OpenSettings();
    EXPECT_FALSE(Find<VibrationSetting>()->Owner().Get<Toggle>()->IsOn());
    Tap("VibrationSetting.VibrationOn");
    EXPECT_TRUE(GameData::Vibration());
}

TEST_F(SettingsPage, ALanguageIsChosenReportedAndTicked) {
    OpenSettings();
    Tap("UIMenuController.LanguageClick");
    // Drops the events of opening the pages, so the count below sees only the choice of language.
    TakeHeard();
    Tap("SetLanguage.ApplyLanguage:2");
    EXPECT_EQ(Localization::CurrentLanguage(), "Russian");
    const auto& ticks = Find<UpdateTextLanguage>()->listCheck;
    // The ticks share the order of the language buttons, so button 2 lights tick 2 and no other.
    for (int index = 0; index < std::ssize(ticks); ++index)
        EXPECT_EQ(ticks.at(index)->IsActive(), index == 2);
    const Heard heard = TakeHeard();
    EXPECT_EQ(std::ranges::count_if(heard.analytics,
                                    [](const AnalyticsEvent& event) {
                                        return event.name == "i_button" &&
                                               std::ranges::count(event.parameters,
                                                                  AnalyticsParameter{"buttonID", "Russian"});
                                    }),
              1);

    // One that the game does not hold changes nothing.
    FindAll<SetLanguage>().at(2)->Owner().Add<SetLanguage>("Klingon").ApplyLanguage();
    EXPECT_EQ(Localization::CurrentLanguage(), "Russian");

    // Only a stored choice can bring Russian back here.
    Restart();
    OpenHome();
    EXPECT_EQ(Localization::CurrentLanguage(), "Russian");
    Press(KeyCode::Escape);
}

}  // namespace
}  // namespace frostrow
