#include <fmt/format.h>

#include "core/data/campaign.h"
#include "core/data/game_data.h"
#include "netplay/level/level_manager_of_level.h"
#include "support/journey.h"

namespace frostrow {
namespace {

using WLanKorvel::LevelManagerOfLevel;

constexpr int kStarsOfALevel = 3;
// Each whole 10 points of a won level's score pay 60 coins.
constexpr int kPointsPerPayment = 10;
constexpr int kCoinsPerPayment = 60;
// In the game's seconds; the bot needs up to four and a half minutes for the hardest levels.
constexpr double kLongestGame = 420;
// The bot falls a dozen times in the last levels, and now and then loses its way in one.
constexpr int kMostTries = 8;
constexpr int kMostRevives = 30;
// The player quits the game after these levels, and once in the middle of a level.
constexpr std::array kRestartsAfter{1, 9, 30, 55, 79};
constexpr int kQuitWithinLevel = 42;

// The whole campaign as a new player would go through it, with the bot's hands on the keys and the test's
// on the buttons. What each won level shows is noted, and must add up to what the game keeps.
class LongJourney : public Journey {
protected:
    struct Account {
        int coins = 0;
        int stars = 0;
        int score = 0;
    };

    // A taken star flies to the HUD before it is gone, so the stars left are those still in their places.
    std::vector<Vec2> StarsInSight() const {
        std::vector<Vec2> places;
        for (const ScreenState::Actor& actor : State().actors) {
            if (actor.className == "StarCollect") places.push_back(actor.position);
        }
        return places;
    }

    int StarsLeft() const {
        return static_cast<int>(std::ranges::count_if(
            StarsInSight(), [this](Vec2 place) { return std::ranges::count(starPlaces, place) > 0; }));
    }

    // A button that is still sliding in, or under a toast, is pressed in a later frame. Answers whether
    // it was pressed now.
    bool TapIfUncovered(std::string_view name) {
        try {
            drive.Tap(name);
            return true;
        } catch (const DriveError&) {
            Step(0.1);
            return false;
        }
    }

    // From the home screen, whatever it shows first, into the next level: by Play, or by the tap that
    // declines the offer to multiply the last levels' coins and goes on.
    void PlayNext(int level) {
        const std::string scene = LevelSceneName(level);
        WaitUntil("the next level", [this, &scene] {
            const ScreenState state = State();
            if (state.scene == scene) return true;
            if (state.page == "DailyReward") {
                Press(KeyCode::Escape);
            } else if (state.Offers("UIMenuController.SetNext")) {
                TapIfUncovered("UIMenuController.SetNext");
            } else if (state.page == "SelectMode" && state.Offers("PlayLevelNow.LevelClick")) {
                TapIfUncovered("PlayLevelNow.LevelClick");
            }
            return false;
        });
    }

    // Steps until the hero celebrates or dies, and answers "win", "die", or nothing when neither came.
    // Notes the stars that are left until then.
    std::string AwaitEnd(int& starsLeft) {
        std::string end;
        drive.StepUntil(
            [&] {
                const ScreenState state = State();
                for (const ScreenState::Actor& actor : state.actors) {
                    if (actor.mine && (actor.animation == "win" || actor.animation == "die"))
                        end = actor.animation;
                }
                starsLeft = StarsLeft();
                return !end.empty();
            },
            kLongestGame);
        return end;
    }

    // Tries again until the bot wins, and notes the score that the level shows as the hero celebrates,
    // and the stars that it took. A fallen hero is brought back for a video while the level offers that.
    // Should the bot not win at all, the player skips the level for a video, and the test fails at its end.
    void Win(int level) {
        for (int tries = 0; tries < kMostTries; ++tries) {
            PlayNext(level);
            WaitForPage("GamePlay");
            starPlaces = StarsInSight();
            ASSERT_EQ(std::ssize(starPlaces), kStarsOfALevel) << "level " << level;
            int starsLeft = kStarsOfALevel;
            std::string end = AwaitEnd(starsLeft);
            for (int revives = 0; end == "die" && revives < kMostRevives; ++revives) {
                WaitForPage("Revive");
                if (!State().Offers("UIControllerWLan.ReveiveAds")) break;
                Tap("UIControllerWLan.ReveiveAds");
                WaitForPage("GamePlay");
                Step(1);
                end = AwaitEnd(starsLeft);
            }
            if (end.empty()) {
                // The bot has lost its way: the player leaves for home from the pause page, and tries again.
                Tap("UIControllerWLan.PauseClick");
                Tap("UIControllerWLan.GoHomeClick");
                WaitForScene("Menu");
                continue;
            }
            if (end == "die") {
                // Alone, giving up leaves the level.
                WaitForPage("Revive");
                Tap("RevivePanel.btnClose");
                WaitForScene("Menu");
                continue;
            }
            const int score = std::stoi(LevelManagerOfLevel::Instance().scoreText->Text());
            account.score += score;
            account.coins += score / kPointsPerPayment * kCoinsPerPayment;
            account.stars += kStarsOfALevel - starsLeft;
            WaitUntil("the way home", [this] {
                const ScreenState state = State();
                if (state.page == "Rate") TapIfUncovered("LevelManagerOfLevel.CloseRate");
                // The chests are left shut, so that only the levels pay.
                if (state.page == "BestReward") TapIfUncovered("BestRewardUI.NoThankClick");
                if (state.Offers("UIControllerWLan.OnContinueClick"))
                    TapIfUncovered("UIControllerWLan.OnContinueClick");
                return state.scene == "Menu";
            });
            return;
        }
        skipped.push_back(level);
        PlayNext(level);
        WaitForPage("GamePlay");
        Tap("UIControllerWLan.PauseClick");
        Tap("UIControllerWLan.SkipLevel");
        WaitUntil("the skip", [level] { return GameData::LevelUnlock() > level; });
    }

    Account account;
    // Where the level's stars wait to be taken.
    std::vector<Vec2> starPlaces;
    std::vector<int> skipped;
};

TEST_F(LongJourney, FromAFreshFolderThroughTheTutorialAndEveryLevelToTheEnd) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "it would take a quarter of an hour under the sanitizers, and the release build runs it";
#endif
    drive.Selected().bot.emplace(Bot::Style::Careful);
    Tap("Login.PlayAsGuest");
    WaitForScene("level_0");
    WaitUntil(
        "the end of the tutorial", [this] { return State().scene == "Menu"; }, kLongestGame);

    for (int level = 1; level <= kLastLevel; ++level) {
        if (level == kQuitWithinLevel) {
            PlayNext(level);
            Step(5);
            Restart();
        }
        Win(level);
        if (HasFatalFailure()) return;
        if (std::ranges::count(kRestartsAfter, level) > 0) {
            Step(3);
            Restart();
        }
    }

    // Past the last level, Play and the offer's way on both say so, once pressed: each press shows the
    // toast anew.
    bool pressed = false;
    WaitUntil("MAX LEVEL", [this, &pressed] {
        const ScreenState state = State();
        if (state.Shows("MAX LEVEL")) return true;
        if (state.page == "DailyReward") {
            Press(KeyCode::Escape);
        } else if (!pressed && state.Offers("UIMenuController.SetNext")) {
            pressed = TapIfUncovered("UIMenuController.SetNext");
        } else if (!pressed && state.Offers("PlayLevelNow.LevelClick")) {
            pressed = TapIfUncovered("PlayLevelNow.LevelClick");
        }
        return false;
    });
    // The last win is paid by the first press alone.
    const int coins = GameData::Diamond();
    Tap("PlayLevelNow.LevelClick");
    Step(1);
    EXPECT_EQ(GameData::Diamond(), coins);
    EXPECT_EQ(GameData::LevelUnlock(), kLastLevel + 1);
    EXPECT_EQ(GameData::Diamond(), account.coins);
    EXPECT_EQ(GameData::TotalScore(), account.score);
    int stars = 0;
    for (int level = 1; level <= kLastLevel; ++level)
        stars += GameData::GetStarLevel(LevelSceneName(level)).Count();
    EXPECT_EQ(stars, account.stars);
    EXPECT_TRUE(skipped.empty()) << "the bot could not win: " << fmt::format("{}", fmt::join(skipped, ", "));
}

}  // namespace
}  // namespace frostrow
