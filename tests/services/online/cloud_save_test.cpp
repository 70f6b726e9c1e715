/*
 * Plays log-ins and log-outs against a scripted backend and compares the values in GameData with
 * the account's record and the list of uploads. A log-in puts the account's values in place of the
 * guest's, and a log-out brings the guest's back. An empty record is seeded from the guest; a
 * filled one is read into the game without its unusable values. Writes go out after a delay, so
 * the time a test lets pass decides which answers and uploads have happened.
 */
#include "services/online/cloud_save.h"

#include <gmock/gmock.h>

#include "core/data/game_data.h"
#include "core/events/achievements.h"
#include "engine/ports/store.h"
#include "services/online/account_manager.h"
#include "services/online/login_manager.h"
#include "support/equipped_runtime.h"

namespace frostrow {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class Account : public EquippedTest {
protected:
    Account() { RunFrames(3); }

    // A tenth of a second is enough for the answers and far below the delay of an upload, so a
    // check right after this sees the log-in alone.
    void LogIn(const std::string& user = "ann") {
        ports.social.login.values["user_id"] = user;
        login.LoginWithFacebook();
        Run(0.1f);
    }

    static bool LoggedOn() { return FacebookAndPlayFabManager::IsLoggedOnPlayFab(); }

    FacebookManager& login = FacebookManager::Instance();
    PlayfabDataServer& cloud = PlayfabDataServer::Instance();
    ScriptedBackend& backend = ports.backend;
    // Taking the reference creates an empty record, and that still counts as a new account. It is
    // initialised from backend, which therefore has to be declared before it.
    UserData& record = backend.records["ann"];
};

TEST_F(Account, ANewAccountIsSeededOnceFromTheGuestAndLaterWritesWin) {
    std::vector<int> achievements;
    Static<Achievements::Feed>().progress.Connect(cloud, [&](int id, int) { achievements.push_back(id); });
    GameData::LevelUnlock.Set(5);
    GameData::Diamond.Set(900);
    GameData::Star.Set(2);
    GameData::UnlockSkin(3);

    LogIn();
    EXPECT_TRUE(cloud.IsNewAccount());
    EXPECT_THAT(achievements, ElementsAre(Achievements::kNewAccount));
    // Every half second, so that some write is always on its way while the record is read back.
    for (int i = 0; i < 8; ++i) {
        GameData::Diamond.Add(1);
        Run(0.5f);
    }
    Run(2);

    EXPECT_TRUE(cloud.IsCreatedAccount());
    EXPECT_EQ(GameData::LevelUnlock(), 5);
    // The guest's 900 and eight times 1: reading back an older amount must not undo any of the
    // additions.
    EXPECT_EQ(GameData::Diamond(), 908);
    EXPECT_TRUE(GameData::IsUnlockedSkin(3));
    EXPECT_EQ(record["Diamond"], "908");
    EXPECT_EQ(record["UnlockSkin3"] + record["UnlockSkin4"], "10");
    // Seeded once, and sent once more as the record's value is applied.
    EXPECT_EQ(std::ranges::count(backend.uploads, "Star=2"), 2);
}

TEST_F(Account, ANewAccountTakesTheGuestsKeysStarRecordsAndRewardDate) {
    GameData::Key.Set(4);
    GameData::SetStarLevel("level_2", {{true, false, true}});
    GameData::SetFirstDay(*ParseDate("2026-03-11T09:00:00"));
    LogIn();
    Run(3);

    EXPECT_TRUE(cloud.IsCreatedAccount());
    EXPECT_EQ(record["Key"], "4");
    // Three digits a level: 000 for level 1, 101 for level 2 and zeros for 82 more levels, 252
    // digits in all.
    EXPECT_EQ(record["Star_Level"], "000101" + std::string(82 * 3, '0'));
    // March 11 is day 31 + 28 + 11 = 70 of the year.
    EXPECT_EQ(record["FirstDay"], "70");
    EXPECT_EQ(record["FirstDayDate"], "2026-03-11T09:00:00");
    EXPECT_EQ(GameData::Key(), 4);
    EXPECT_EQ(GameData::GetStarLevel("level_2").Text(), "101");
    EXPECT_TRUE(GameData::FirstDayDate());
}

TEST_F(Account, SeedsThatAreRefusedAreSentUntilTheyHold) {
    GameData::LevelUnlock.Set(5);
    backend.refused = {"UpdateUserData"};
    LogIn();
    Run(5);
    // The seed has not reached the record, and the game must not lose its own value over that.
    EXPECT_EQ(GameData::LevelUnlock(), 5);
    EXPECT_THAT(TakeLog(Log::Level::Error), Contains("Got error updating user data:"));
    backend.refused = {};
    Run(3);
    EXPECT_TRUE(cloud.IsCreatedAccount());
    EXPECT_EQ(record["LevelUnlock"], "5");
}

TEST_F(Account, AKnownAccountRestoresOnlyUsableValues) {
    // One bad value does not spoil the others. Skin 11 is refused where skin 10 is accepted, day
    // 400 lies beyond a year, the score does not fit in 32 bits, four digits are no whole number
    // of levels, and February has no 30th. Shield stays at 5 and the other refused numbers at 0.
    record = {{"LevelUnlock", "12"},  {"Diamond", "-5"},
              {"Shield", "lots"},     {"Speed", "9"},
              {"SkinSelected", "11"}, {"UnlockSkin10", "1"},
              {"FirstDay", "400"},    {"Star", "7"},
              {"Key", "-2"},          {"TotalScore", "99999999999"},
              {"Star_Level", "1111"}, {"FirstDayDate", "2026-02-30T09:00:00"}};
    GameData::Speed.Set(1);
    LogIn();

    EXPECT_FALSE(cloud.IsNewAccount());
    EXPECT_THAT(
        (std::array{GameData::LevelUnlock(), GameData::Speed(), GameData::Shield(), GameData::Star()}),
        ElementsAre(12, 9, 5, 7));
    EXPECT_THAT((std::array{GameData::Diamond(), GameData::SkinSelected(), GameData::FirstDay(),
                            GameData::Key(), GameData::TotalScore()}),
                testing::Each(0));
    EXPECT_TRUE(GameData::IsUnlockedSkin(10));
    EXPECT_EQ(GameData::GetStarLevel("level_1").Text(), "000");
    EXPECT_EQ(Use<Store>().GetText(GameData::kFirstDayDate), "");

    login.Logout();
    EXPECT_EQ(GameData::Speed(), 1);
}

TEST_F(Account, AKnownAccountBringsItsKeysStarRecordsAndRewardDateAndLeavesTheGuestsAlone) {
    record = {{"LevelUnlock", "3"},
              {"Key", "4"},
              {"Star_Level", "101011"},
              {"FirstDay", "70"},
              {"FirstDayDate", "2026-03-11T09:00:00"}};
    GameData::SetStarLevel("level_1", {{true, true, true}});
    GameData::Key.Set(1);
    LogIn();
    EXPECT_EQ(GameData::Key(), 4);
    // Six digits cover two levels. Level 3 falls to 000, and the guest's 111 for level 1 does not
    // show through.
    EXPECT_THAT(
        (std::array{GameData::GetStarLevel("level_1").Text(), GameData::GetStarLevel("level_2").Text(),
                    GameData::GetStarLevel("level_3").Text()}),
        ElementsAre("101", "011", "000"));
    EXPECT_EQ(GameData::FirstDayDate(), DayOf(*ParseDate("2026-03-11T00:00:00")));

    login.Logout();
    EXPECT_EQ(GameData::Key(), 1);
    EXPECT_EQ(GameData::GetStarLevel("level_1").Text(), "111");
}

TEST_F(Account, EachWriteIsUploadedAfterASecondAndAHalf) {
    record = {{"LevelUnlock", "1"}};
    LogIn();
    Run(2);
    backend.uploads.clear();
    GameData::Key.Set(1);
    GameData::Key.Set(2);
    GameData::SetStarLevel("level_2", {{true, false, true}});
    cloud.UploadStarRecords();
    // 1.4 seconds fall short of the delay of 1.5, and 0.2 more pass it. Both writes of Key go out
    // in their order instead of being merged into the last.
    Run(1.4f);
    EXPECT_THAT(backend.uploads, testing::IsEmpty());
    Run(0.2f);
    EXPECT_THAT(backend.uploads,
                ElementsAre("Key=1", "Key=2", "Star_Level=000101" + std::string(82 * 3, '0')));
}

TEST_F(Account, ARefusedValueGoesToItsOwnAccountBeforeTheNextReadBack) {
    record = backend.records["bob"] = {{"LevelUnlock", "1"}, {"Diamond", "10"}};
    LogIn();
    backend.refused = {"UpdateUserData"};
    GameData::Diamond.Set(500);
    Run(2);
    EXPECT_THAT(TakeLog(Log::Level::Error), Contains(HasSubstr("Refused")));
    login.Logout();
    backend.refused = {};

    LogIn("bob");
    Run(2);
    EXPECT_EQ(GameData::Diamond(), 10);
    login.Logout();
    LogIn();
    // The refused 500 was kept for ann while bob played with his 10. Her log-in sends it within
    // the tenth of a second that LogIn runs, ahead of reading back, or the 10 in her record would
    // win.
    EXPECT_EQ(GameData::Diamond(), 500);
    EXPECT_EQ(record["Diamond"], "500");
}

TEST_F(Account, AValueWrittenWhileTheRecordIsReadBackIsKept) {
    for (int frames = 1; frames <= 8; ++frames) {
        SCOPED_TRACE(frames);
        record = {{"LevelUnlock", "3"}, {"Diamond", "10"}};
        login.LoginWithFacebook();
        RunFrames(frames);
        // A write before the log-on belongs to the guest, and the record's 10 wins; a write after
        // it is kept, 503 in round 3 for example. The amount differs each round, so one left from
        // an earlier round cannot pass.
        const bool written = LoggedOn();
        GameData::Diamond.Set(500 + frames);
        Run(3);
        EXPECT_EQ(GameData::Diamond(), written ? 500 + frames : 10);
        EXPECT_EQ(record["Diamond"], std::to_string(GameData::Diamond()));
        login.Logout();
    }
}

TEST_F(Account, AnswersThatArriveAfterALogoutLeaveTheGuestAlone) {
    record = {{"LevelUnlock", "12"}, {"Diamond", "700"}};
    for (int frames = 1; frames <= 4; ++frames) {
        login.LoginWithFacebook();
        RunFrames(frames);
        login.Logout();
        // Longer than the 10 seconds after which a silent log-in is undone, so late answers and
        // that limit have both had their turn. The guest's sum is 1, where the record would give
        // 712.
        Run(11);
        EXPECT_FALSE(LoggedOn());
        EXPECT_EQ(GameData::LevelUnlock() + GameData::Diamond(), 1);
    }
}

TEST_F(Account, ALoginThatFailsOrStaysSilentIsUndoneAndCanBeTriedAgain) {
    record = {{"LevelUnlock", "12"}};
    for (const std::string trouble : {"LogIn", "GetUserData", "silence"}) {
        SCOPED_TRACE(trouble);
        // The name silence matches no request; in that round the backend does not answer at all,
        // and the log-in is undone only once 10 seconds have passed.
        backend.refused = {trouble};
        backend.silent = trouble == "silence";
        LogIn();
        if (backend.silent) Run(10);
        backend.silent = false;
        Run(0.1f);
        EXPECT_EQ(Toast(), "Error");
        EXPECT_FALSE(LoggedOn());
        EXPECT_EQ(GameData::IsLoggedOnPlayFab(), 0);
        Run(3);
    }
    // One entry for the refused log-in, two for the refused data and none for the silence.
    EXPECT_THAT(TakeLog(Log::Level::Error),
                ElementsAre("Tallyboard.PlayFabErrorCallback => Refused\r\ntoken =>  | bad\r\n",
                            "Got error retrieving user data:", "Refused\r\ntoken =>  | bad\r\n"));
    LogIn();
    EXPECT_EQ(GameData::LevelUnlock(), 12);
}

TEST_F(Account, TheAccessTokenNeverReachesTheLog) {
    const SocialResult accepted = ports.social.login;
    // The error text repeats the token, so logging it unaltered would fail the test. The second
    // log-in covers the backend's error, whose logged form has a place for a token.
    ports.social.login = {.error = "expired: secret-x", .values = {{"access_token", "secret-x"}}};
    LogIn();
    ports.social.login = accepted;
    backend.refused = {"GetUserData"};
    LogIn();

    for (const Log::Level level :
         {Log::Level::Debug, Log::Level::Info, Log::Level::Warning, Log::Level::Error}) {
        EXPECT_THAT(TakeLog(level), testing::Not(Contains(HasSubstr("secret-"))));
    }
}

TEST_F(Account, ARememberedUserLogsInWithoutADialog) {
    // LogIn offers ann, but the remembered cy is the user that counts, since no dialog is opened
    // to ask.
    ports.social.token = {"secret-cy", "cy"};
    LogIn();
    EXPECT_EQ(ports.social.dialogs, 0);
    EXPECT_EQ(FacebookAndPlayFabManager::Instance().FacebookUserId(), "cy");
    EXPECT_EQ(FacebookAndPlayFabManager::Instance().FacebookUserName(), "Name cy");
}

TEST_F(Account, AGuestPostsNoScore) {
    FacebookAndPlayFabManager::Instance().UpdateStat("score", 5);
    RunFrames();
    EXPECT_THAT(backend.scores, testing::IsEmpty());
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre("Tallyboard.UpdateStat => Not logged on PlayFab!"));
}

}  // namespace
}  // namespace frostrow
