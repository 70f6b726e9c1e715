/*
 * Plays campaign levels to their end and checks what a win, a death or an unusable level file
 * leaves behind. Eating the last fruit of the last wave makes the win. From there the level
 * number, the Rated flag and the number of keys decide whether a rating or a chest comes before
 * the menu, while a game for two leads back to the room. Score, stars, coins and the unlocked
 * level are then read from the stored data.
 */
#include <gmock/gmock.h>

#include "core/data/game_data.h"
#include "engine/ports/assets.h"
#include "netplay/level/player_score.h"
#include "netplay/session/network_manager_korvel.h"
#include "play/level/after_level.h"
#include "play/rules/score.h"
#include "support/networked_level.h"

namespace frostrow {
namespace {

using enum DirectionIce;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using WLanKorvel::NetworkManagerKorvel;

class CampaignLevel : public NetworkedLevelTest {
protected:
    // Three steps take two stars and the single fruit, so the level is won before the star in
    // column 5 is reached. levelNumber and the stored values have to be set beforehand, because
    // the level starts in here.
    void WinWithTwoStars() {
        PlayAlone("#1**o*#");
        Walk(dir_Right, 3);
    }
};

TEST_F(CampaignLevel, TheLastFruitOfTheLastWaveStillCountsTowardTheWin) {
    PlayAlone("#*1o*op#", {FruitKind::Banana, FruitKind::Cherry});
    // These steps take both bananas and the star between them. The cherry of the second wave is
    // still to come in column 6, so this is no win yet.
    Walk(dir_Right, 3);
    EXPECT_FALSE(Level().isVictory);
    Walk(dir_Right);
    EXPECT_EQ(Me().skelectionAnimation->Current(), "win");
    WaitForScene("Menu");

    // With 60 on the clock a banana gives 5 + 3 and a cherry 15 + 9.
    EXPECT_EQ(Score::Best("level_1"), 40);
    // Twice 8 for the bananas and 24 for the cherry make 40.
    EXPECT_EQ(GameData::TotalScore(), 40);
    EXPECT_EQ(AfterLevel::coinColleted(), 240);
    // The digits follow the stars as drawn: the first, left of the start, was passed by, and the
    // second was taken.
    EXPECT_EQ(GameData::GetStarLevel("level_1").Text(), "010");
    EXPECT_FALSE(Static<AfterLevel>().isFirstPlay);
    EXPECT_TRUE(Static<AfterLevel>().winState);
    const std::vector<std::string> events = Ports().analytics.Take();
    for (const char* name : {"Start_level_1", "Level_Start ", "Completed_level_1", "Level_Completed "}) {
        EXPECT_THAT(events, Contains(StartsWith(name)).Times(1));
    }

    EXPECT_FALSE(UserLocalData::CheckShowStarMenu());
    RunUntil([] { return UserLocalData::CheckShowStarMenu(); });
}

TEST_F(CampaignLevel, AWinUnlocksTheNextLevelAndNeverLowersProgress) {
    // Without this, level 79 would stop at the rating page, as 9 and 19 do in the next test, and
    // the menu would not be reached.
    GameData::Rated.Set(true);
    struct Case {
        int level, unlockedBefore, unlockedAfter;
    };
    for (const auto [level, before, after] : {Case{5, 5, 6}, {5, 30, 30}, {79, 79, 80}, {80, 80, 81}}) {
        levelNumber = level;
        GameData::LevelUnlock.Set(before);
        WinWithTwoStars();
        WaitForScene("Menu");
        EXPECT_EQ(GameData::LevelUnlock(), after) << "level " << level;
    }
}

TEST_F(CampaignLevel, EveryTenthLevelAsksForARatingAndOnlyFiveStarsReachTheStore) {
    // StarClick counts from 0, so 3 means four stars and 4 means five. Both answers set Rated, but
    // the store review is launched for the second alone.
    for (const auto& [level, star, reviews] : {std::tuple{9, 3, 0}, {19, 4, 1}}) {
        levelNumber = level;
        GameData::Rated.Set(false);
        WinWithTwoStars();
        Tap(fmt::format("UIControllerWLan.StarClick:{}", star));
        Tap("UIControllerWLan.RateMe");
        WaitForScene("Menu");
        EXPECT_TRUE(GameData::Rated());
        EXPECT_EQ(Ports().review.launches, reviews);
    }
}

TEST_F(CampaignLevel, ClosingTheRatingLeadsToTheChestWithThreeKeys) {
    levelNumber = 9;
    GameData::Key.Set(3);
    WinWithTwoStars();
    Tap("LevelManagerOfLevel.CloseRate");
    WaitForPage("BestReward");
}

TEST_F(CampaignLevel, TheVictoryPanelCountsTheStarsOnceAndItsOffersPayOnTop) {
    // Three keys lead the win to the chest page, so the victory page can then be shown by hand
    // with a score and coins of the test's choosing.
    GameData::Key.Set(3);
    GameData::SetStarLevel("level_1", StarRecord::Parse("111"));
    WinWithTwoStars();
    WaitForPage("BestReward");
    Level().scorelevel = 110;
    Level().cointColect = 660;
    UIManager::Instance().ShowPage("Victory");
    Run(1);
    EXPECT_EQ(UserLocalData::NumberStarToSpin(), 2);

    Tap("VictoryPanelLevel.GetFullStar");
    Tap("VictoryPanelLevel.GetDiamonAds");
    Tap("UIControllerWLan.OnContinueClick");
    WaitForScene("Menu");
    EXPECT_EQ(UserLocalData::NumberStarToSpin(), 4);
    EXPECT_EQ(UserLocalData::CheckNumberStar(), 4);
    // The older record of three stars must survive a win with two.
    EXPECT_EQ(GameData::GetStarLevel("level_1").Text(), "111");
    EXPECT_EQ(GameData::Diamond(), 662);
}

TEST_F(CampaignLevel, ADeathInTheMomentOfVictoryOpensNoRevivePage) {
    levelNumber = 9;
    PlayAlone("#1o#");
    // The death comes first and the win one step later. Three seconds give a revive page time to
    // appear, yet the rating of level 9 has to be the page that shows.
    Level().False();
    Walk(dir_Right);
    Run(3);
    EXPECT_EQ(UIManager::Instance().GetCurrentPage(), "Rate");
}

TEST_F(CampaignLevel, ALevelFileThatCannotBeLoadedSendsThePlayerHome) {
    Use<Assets>().Override("levels/level_1.toml", "theme = 'nowhere'");
    // The drawing of the fixture's own PlayAlone is not wanted here, so the level is started by
    // name and read from the overridden file.
    lan.PlayAlone("level_1");
    WaitForScene("Menu");
    EXPECT_THAT(lan.host.TakeLog(Log::Level::Error), ElementsAre(HasSubstr("level_1.toml")));

    PlayAlone("#1.#");
    EXPECT_TRUE(Me().canMove);
}

TEST_F(CampaignLevel, AScoreFindsTheCharacterThatThePlayerListHasMissed) {
    // With two fruits one bite does not end the level, and with the list emptied the 8 points have
    // to find their player another way.
    PlayAlone("#1oo#");
    Level().playerList.clear();
    Walk(dir_Right);
    EXPECT_EQ(Me().Owner().Get<WLanKorvel::PlayerScore>()->score, 8);
}

TEST_F(CampaignLevel, AChangedScoreTravelsAsTheProtocolSays) {
    PlayAlone("#1.#");
    Level().scorelevel = 150;
    Bytes delta;
    Writer writer(delta);
    Level().WriteDelta(writer);
    // The exact bytes are compared, so a change in the order of the synchronised fields or in the
    // packing of numbers shows up here.
    EXPECT_THAT(delta, ElementsAre(0, 2, 241, 60));
}

TEST_F(CampaignLevel, WinningTogetherPaysBothAndReturnsToTheRoomWithTheNextLevel) {
    lan.network.SetDelay(0.1);
    levelNumber = 7;
    PlayTogether(R"(
        ########
        #1o..*.#
        #2*oo..#
        ########)");
    // The host eats one banana for 8, the guest takes a star and two bananas for 16.
    Walk(dir_Right);
    UseGuest();
    Walk(dir_Right, 3);
    RunUntil([] { return Me().action == PlayerAction::win; });
    // Longer than the delay of 0.1 s, so the partner's score has arrived.
    Run(0.2f);
    EXPECT_EQ(Me().Owner().Get<WLanKorvel::PlayerScore>()->score, 16);
    EXPECT_EQ(Partner().Owner().Get<WLanKorvel::PlayerScore>()->score, 8);
    WaitForScene("Room");

    for (const bool host : {true, false}) {
        host ? UseHost() : UseGuest();
        EXPECT_EQ(NetworkManagerKorvel::Instance().nameMap, "level_8");
        EXPECT_EQ(AfterLevel::coinColleted(), 120);
        EXPECT_EQ(UserLocalData::NumberStarToSpin(), 1);
        // Coins and stars are paid to both players, but campaign progress is stored for the host
        // alone.
        EXPECT_EQ(GameData::LevelUnlock(), host ? 8 : 1);
        EXPECT_EQ(GameData::GetStarLevel("level_7").Text(), host ? "010" : "000");
    }
}

}  // namespace
}  // namespace frostrow
