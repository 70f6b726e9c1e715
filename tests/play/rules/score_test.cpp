/*
 * Checks the score formula and how the best scores and star records of a level are kept over
 * repeated plays.
 */
#include "play/rules/score.h"

#include "core/data/game_data.h"
#include "support/test_runtime.h"

namespace frostrow {
namespace {

using ScoreTest = RuntimeTest;

TEST_F(ScoreTest, TheBonusRoundsTheTimeToEvenAndTruncates) {
    for (const auto& [fruit, time, score] : {std::tuple{10, 0.0f, 10},
                                             {10, 25, 12},
                                             {10, 9, 10},
                                             {10, -10, 9},
                                             {100, 36.5f, 136},
                                             {100, 37.5f, 138}}) {
        // The time rounds to a whole number and counts as percent: 10 with 25 gives 12.5, cut to
        // 12. The halves 36.5 and 37.5 go to the even 36 and 38.
        EXPECT_EQ(Score::WithBonus(fruit, time), score) << time;
    }
}

TEST_F(ScoreTest, TheTotalGrowsByWhatAPlayAddsToTheBest) {
    for (const int score : {100, 80, 100, 120}) Score::KeepBest("level_1", score);
    Score::KeepBest("level_2", 5);
    EXPECT_EQ(Score::Best("level_1"), 120);
    // The plays add 100, 0, 0 and 20 to the total, and the other level adds 5.
    EXPECT_EQ(GameData::TotalScore(), 125);
}

TEST_F(ScoreTest, OnlyMoreStarsReplaceARecordAndThenAsAWhole) {
    for (const char* play : {"001", "110", "011"}) Score::KeepStars("level_1", StarRecord::Parse(play));
    Score::KeepStars("level_1", StarRecord::Parse("100"));
    // Two stars replace one, but 011 only ties with 110 and is not merged into it.
    EXPECT_EQ(GameData::GetStarLevel("level_1").Text(), "110");
    EXPECT_EQ(UserLocalData::CheckNumberStar(), 1);
}

}  // namespace
}  // namespace frostrow
