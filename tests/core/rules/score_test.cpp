/*
 * Checks the arithmetic of scores and stars, and the formats for clocks and large numbers. The
 * score tests run in a fresh runtime, as KeepBest and KeepStars change stored data that later
 * calls compare with; the format tests need no state.
 */
#include "core/rules/score.h"

#include "core/data/game_data.h"
#include "core/rules/formats.h"
#include "support/test_runtime.h"

namespace frostrow {
namespace {

using ScoreTest = RuntimeTest;

TEST_F(ScoreTest, TheBonusRoundsTheTimeToEvenAndTruncates) {
    // The time acts as a percentage: 10 with 25 gives 12.5, cut to 12. It is rounded first, with
    // halves going to the even number: 36.5 becomes 36 and gives 136, 37.5 becomes 38 and gives
    // 138.
    for (const auto& [fruit, time, score] : {std::tuple{10, 0.0f, 10},
                                             {10, 25, 12},
                                             {10, 9, 10},
                                             {10, -10, 9},
                                             {100, 36.5f, 136},
                                             {100, 37.5f, 138}}) {
        EXPECT_EQ(Score::WithBonus(fruit, time), score) << time;
    }
}

TEST_F(ScoreTest, TheTotalGrowsByWhatAPlayAddsToTheBest) {
    // Only a gain over the best counts: 100, then nothing, nothing and 20, which makes 120. Level
    // 2 adds 5.
    for (const int score : {100, 80, 100, 120}) Score::KeepBest("level_1", score);
    Score::KeepBest("level_2", 5);
    EXPECT_EQ(Score::Best("level_1"), 120);
    EXPECT_EQ(GameData::TotalScore(), 125);
}

TEST_F(ScoreTest, OnlyMoreStarsReplaceARecordAndThenAsAWhole) {
    // "110" beats "001" by two stars to one. "011" only ties, so it neither replaces the record
    // nor merges with it into "111".
    for (const char* play : {"001", "110", "011"}) Score::KeepStars("level_1", StarRecord::Parse(play));
    Score::KeepStars("level_1", StarRecord::Parse("100"));
    EXPECT_EQ(GameData::GetStarLevel("level_1").Text(), "110");
    EXPECT_EQ(UserLocalData::CheckNumberStar(), 1);
}

TEST(FormatsTest, TheClockNeverReadsSixtySeconds) {
    EXPECT_EQ(FormatClock(75.4f), "01 : 15");
    EXPECT_EQ(FormatClock(59.6f), "01 : 00");
    EXPECT_EQ(FormatClock(-0.7f), "00 : 00");
}

TEST(FormatsTest, LargeCountsAreShortened) {
    // The M form starts at exactly one million and still holds at 1e9, which reads "1000M".
    for (const auto& [value, text] : {std::pair{999'999.0f, "999999"},
                                      {1e6f, "1M"},
                                      {-1'255'000, "-1.26M"},
                                      {1e9f, "1000M"},
                                      {2'147'000'000.0f, "2.147B"}}) {
        EXPECT_EQ(ToKMB(value), text);
    }
}

}  // namespace
}  // namespace frostrow
