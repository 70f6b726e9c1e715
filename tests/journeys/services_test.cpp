#include <gmock/gmock.h>

#include "core/data/game_data.h"
#include "platform/curl_http.h"
#include "platform/standins/snowflake.h"
#include "play/rules/score.h"
#include "services/facade/sdk.h"
#include "services/online/account_manager.h"
#include "services/promo/moregame_views.h"
#include "support/canned_server.h"
#include "support/journey.h"

namespace frostrow {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

class ServicesJourney : public Journey {
protected:
    StandInScript& Script() { return drive.Selected().Services().script; }

    // As a guest who is past the tutorial and today's reward.
    void ReachHome() {
        // These values go in before the first wait, so that the home page finds them when it
        // opens.
        GameData::IsTutorial.Set(true);
        GameData::IsTutorialMenu.Set(true);
        GameData::Day.Set(1);
        GameData::FirstDay.Set(DayOfYear(Use<Device>().Now()));
        WaitForPage("SelectMode");
    }

    void LogInAtTheLeaderboard(const std::string& name) {
        // With a profile in the script the login goes through without the ProfileDialog. Without
        // one the dialog opens and waits for an answer, as the journeys that cancel it show.
        Script().profile = name;
        Tap("UIMenuController.LeaderBoardClick");
        Tap("FbLeaderboardMgr.OnPressLoginButton");
        Step(0.2);
    }

    // The texts on the screen that are one of these, from the top.
    std::vector<std::string> Among(const std::set<std::string>& wanted) const {
        std::vector<std::string> texts = State().texts;
        // Keeps the order and the repeats, so a name that stands in two rows comes out twice. Only
        // a text that matches as a whole is kept.
        std::erase_if(texts, [&wanted](const std::string& text) { return !wanted.contains(text); });
        return texts;
    }
};

TEST_F(ServicesJourney, ANewPlayerCancelsThenMakesAProfileAndStartsTheTutorial) {
    Tap("Login.LoginFacebook");
    WaitForText("Profiles are local");
    // Drops what was heard so far, so that the check below finds the line of this cancelled login
    // and no older one.
    TakeHeard();
    Tap("ProfileDialog.Cancel");
    Tap("Login.LoginFacebook");
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    EXPECT_THAT(TakeHeard().log, Contains(Field(&Heard::Line::text, HasSubstr("Cancelled=True"))));

    WaitForText("Your name");
    // The blanks around the name are trimmed before it becomes the user name.
    drive.Type("  Ann ");
    Tap("ProfileDialog.Create");
    WaitForScene("level_0");
    EXPECT_EQ(FacebookAndPlayFabManager::Instance().FacebookUserName(), "Ann");

    // The second device offers the profile that was made on the first, and picking it leads to the
    // menu instead of level_0.
    drive.Select(1);
    Tap("Login.LoginFacebook");
    Tap("ProfileDialog.Pick:Ann");
    WaitForScene("Menu");
}

TEST_F(ServicesJourney, AGuestsProgressFollowsTheAccountToASecondDevice) {
    GameData::LevelUnlock.Set(7);
    GameData::Diamond.Set(1234);
    ReachHome();
    LogInAtTheLeaderboard("Ann");
    EXPECT_EQ(GameData::LevelUnlock(), 7);
    // Gives the first upload time to finish, so that only the next change is cut off.
    Step(4);

    // Quitting cuts this upload off, and the next start makes up for it.
    GameData::Diamond.Set(4321);
    Restart();
    WaitForText("4321");
    // The upload that the restart makes up for has to be through before the second device logs in.
    Step(2);

    drive.Select(1);
    Script().profile = "Ann";
    Tap("Login.LoginFacebook");
    WaitForText("4321");
    EXPECT_EQ(GameData::LevelUnlock(), 7);
}

TEST_F(ServicesJourney, AGuestsKeysStarsAndRewardDateFollowTheAccountToASecondDevice) {
    GameData::Key.Set(4);
    GameData::SetStarLevel("level_1", {{true, false, true}});
    GameData::SetStarLevel("level_2", {{true, true, true}});
    ReachHome();
    // ReachHome stores a first day of its own, so the one under test has to come after it.
    GameData::SetFirstDay(Use<Device>().Now());
    LogInAtTheLeaderboard("Ann");
    Step(4);
    EXPECT_EQ(GameData::Key(), 4);
    EXPECT_EQ(GameData::GetStarLevel("level_1").Text(), "101");

    drive.Select(1);
    Script().profile = "Ann";
    Tap("Login.LoginFacebook");
    WaitForPage("SelectMode");
    Step(2);
    EXPECT_EQ(GameData::Key(), 4);
    EXPECT_EQ(GameData::GetStarLevel("level_1").Text(), "101");
    EXPECT_EQ(GameData::GetStarLevel("level_2").Text(), "111");
    EXPECT_EQ(GameData::FirstDayDate(), DayOf(Use<Device>().Now()));
    // No reward page has opened over the home page, because the reward date came along with the
    // account.
    EXPECT_EQ(State().page, "SelectMode");
}

TEST_F(ServicesJourney, LoggingOutInTheSettingsShowsTheGuestsValuesAgain) {
    GameData::Diamond.Set(1234);
    // The name has 24 characters, of which the first 18 are shown, followed by dots. Cyrillic
    // letters take two bytes each in UTF-8, so a cut that counted bytes would show fewer of them.
    Script().profile = "Снежана Петровна Иванова";
    ReachHome();
    Tap("UIMenuController.SettingClick");
    Tap("SettingAvatar.FacebookLogin");
    WaitForText("Снежана Петровна И...");
    // This amount belongs to the account. After the logout the guest's 1234 must be back.
    GameData::Diamond.Set(4321);

    Tap("SettingAvatar.FacebookLogout");
    WaitForText("User name");
    Press(KeyCode::Escape);
    WaitForText("1234");
    Restart();
    Step(3);
    EXPECT_FALSE(FacebookAndPlayFabManager::IsLoggedOnPlayFab());
}

TEST_F(ServicesJourney, BothLeaderboardsRankEveryProfile) {
    // Each profile logs in on a device of its own, numbered 0, 1 and 2, and the last one stays
    // selected for the checks.
    for (int device = 0;
         const auto& [name, score] : {std::pair{"Ann", 641}, {"Bo", 1'234'567}, {"Cy", 900}}) {
        drive.Select(device++);
        ReachHome();
        LogInAtTheLeaderboard(name);
        Score::KeepBest("level_1", score);
    }
    const std::set<std::string> wanted{"Ann", "Bo", "Cy", "641", "1.23M", "900"};
    for (const char* button : {"FbLeaderboardMgr.OnPressTabLederboard:0", "LeaderboardTabs.Show:1"}) {
        Tap(button);
        Step(0.1);
        // The scores rank as 1'234'567, 900, 641, the first shortened to 1.23M. The second "Cy"
        // with 900 at the end is the row for the player of the selected device.
        EXPECT_THAT(Among(wanted), ElementsAre("Bo", "1.23M", "Cy", "900", "Ann", "641", "Cy", "900"))
            << button;
    }
}

TEST_F(ServicesJourney, TheSignInPanelComesBackAfterACancelledLogin) {
    ReachHome();
    Tap("UIMenuController.LeaderBoardClick");
    Tap("LeaderboardTabs.Show:1");
    Tap("SignInRequest.LoginGG");
    Tap("ProfileDialog.Cancel");
    Script().profile = "Ann";
    // The same button can be pressed a second time only if the panel has come back after the
    // cancel.
    Tap("SignInRequest.LoginGG");
    WaitForText("No scores yet");
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(ServicesJourney, TheAdCardHoldsTheGameAndPaysOnlyAfterItsCountdown) {
    Script().ads = StandInScript::Ads::Interactive;
    ReachHome();
    Step(1);
    std::vector<bool> answers;
    // The two times lie on either side of the countdown: closing after 2.8 seconds earns nothing,
    // closing after 3.2 does.
    for (const double watched : {2.8, 3.2}) {
        SDK::Instance().ShowReward([&answers](bool earned) { answers.push_back(earned); });
        Step(watched);
        EXPECT_EQ(State().timeScale, 0);
        Tap("AdCard.Close");
        Step(1.2);
        EXPECT_EQ(State().timeScale, 1);
    }
    EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST_F(ServicesJourney, EachScriptedAdEndsAsItsNameSays) {
    using enum StandInScript::Ads;
    ReachHome();
    std::vector<bool> answers;
    // The last ad repeats the first, to show that one that never loaded does not block those after
    // it. Five answers for five ads also mean that each callback ran exactly once.
    for (const StandInScript::Ads ads :
         {CloseAfterReward, CloseEarly, FailToShow, NeverLoad, CloseAfterReward}) {
        Script().ads = ads;
        // Leaves time for an ad to load under the new script before it is asked for.
        Step(6);
        SDK::Instance().ShowReward([&answers](bool earned) { answers.push_back(earned); });
        Step(3.2);
        EXPECT_EQ(State().timeScale, 1);
    }
    EXPECT_THAT(answers, ElementsAre(true, false, false, false, true));
}

TEST_F(ServicesJourney, OtherGamesArePromotedFromAServer) {
    const auto ok = [](const std::string& body) { return "HTTP/1.0 200 OK\r\n\r\n" + body; };
    // The picture server comes first, because the list that the other server sends has its address
    // in it.
    const CannedServer pictures({ok(DrawSnowflake("card", 256)), ok(DrawSnowflake("icon", 64))});
    const CannedServer list(
        {ok(MoregameInfors{{{"Thaw", pictures.url, "org.thaw", "", pictures.url}}}.ToJson())});
    // The addresses must be set before the restart, so that the game starts up with them.
    Use<Settings>().Override(
        fmt::format("remote.address = '{}'\nlinks.store = 'https://store.example'", list.url));
    Script().remote["apiInfor_android"] = "{}";
    Use<Store>().SetInt("FirstOpenMoreGame", 1);
    Restart();
    // Provided after the restart, to the runtime that is current from then on.
    Runtime::Current().Provide<Http>(std::make_shared<CurlHttp>());

    // The servers answer in real time.
    const auto await = [this](std::string_view text) {
        // Game time runs faster than real time here. Without the short sleep at each check, the
        // wait could use up its seconds before a socket has answered.
        WaitUntil(text, [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return Shows(text);
        });
    };
    GameData::IsTutorial.Set(true);
    await("Get the game");
    EXPECT_FALSE(Find<MoreGameFullManager>()->closeBtn->IsActive());
    Tap("MoreGameFullManager.ButtonCloseClick");
    ReachHome();
    await("Ad");
    Tap("MoregameItemUi.OnClick");
    // The link is put together from the overridden store address and the package name in the list.
    EXPECT_THAT(drive.Selected().GetDevice().openedUrls,
                ElementsAre("https://store.example/store/apps/details?id=org.thaw"));
}

}  // namespace
}  // namespace frostrow
