/*
 * Starts the game once per case from a different stored state, runs it to the Splash scene to
 * check the star counters, then on to the scene that follows. Each case has its own TestRuntime
 * and stores its values before the game is installed.
 */
#include "core/ui/splash.h"

#include "core/data/game_data.h"
#include "engine/scene/scenes.h"
#include "scenes/game.h"
#include "support/equipped_runtime.h"

namespace frostrow {
namespace {

TEST(Splash, SettlesTheStarsInFlightAndGreetsOnlyANewcomerWithTheLogin) {
    const struct {
        // Null where nothing is stored: a first run.
        std::optional<int> loginMarker;
        // Either this or a marker of 1 leads to the Menu; without it, markers 0 and 2 lead to
        // Login.
        bool tutorialReached;
        // A level already added its stars to the wheel's counter.
        bool starsCounted;
        // Starts at 5 with 2 in flight, so 7, unless those were already counted or nothing was
        // stored.
        int counter;
        const char* scene;
    } cases[] = {
        {std::nullopt, false, false, 5, "Login"},
        {0, false, false, 7, "Login"},
        {1, false, false, 7, "Menu"},
        {0, true, false, 7, "Menu"},
        {2, false, true, 5, "Login"},
    };
    for (const auto& [loginMarker, tutorialReached, starsCounted, counter, scene] : cases) {
        SCOPED_TRACE(fmt::format("marker {} tutorial {}", loginMarker.value_or(-1), tutorialReached));
        TestRuntime runtime;
        const Runtime::Scope scope(runtime);
        const TestPorts ports;
        UserLocalData::NumberStarToSpin.Set(5);
        if (loginMarker) {
            GameData::IsLoggedOnPlayFab.Set(*loginMarker);
            GameData::IsTutorial.Set(tutorialReached);
            UserLocalData::CheckNumberStar.Set(2);
            UserLocalData::FlyingStarsCounted.Set(starsCounted);
        }

        InstallGame(runtime);
        // The bound makes a game that never gets to Splash fail at the assertion below instead of
        // looping forever.
        for (int frame = 0; frame < 100 && Scenes::Active().name != "Splash"; ++frame) runtime.RunFrames();
        runtime.RunFrames();
        ASSERT_EQ(Scenes::Active().name, "Splash");
        EXPECT_EQ(UserLocalData::NumberStarToSpin(), counter);
        EXPECT_EQ(UserLocalData::CheckNumberStar(), 0);

        runtime.Run(1);
        EXPECT_EQ(Scenes::Active().name, scene);
    }
}

}  // namespace
}  // namespace frostrow
