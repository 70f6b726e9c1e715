#include "trial/trial.h"

#include <gmock/gmock.h>

#include "core/data/campaign.h"

namespace frostrow {
namespace {

// A level that the bots lose this often has a fault, or asks more than a person could give.
constexpr int kMostSeeds = 40;
constexpr int kMostSeedsTogether = 20;
constexpr int kCarelessSeeds = 10;

// The share of its games that the careless bot wins in these chapters, in percent.
int CarelessWins(int firstChapter, int lastChapter) {
    int won = 0;
    int played = 0;
    for (int level = (firstChapter - 1) * kLevelsPerChapter + 1; level <= lastChapter * kLevelsPerChapter;
         ++level) {
        for (int seed = 1; seed <= kCarelessSeeds; ++seed, ++played)
            won += PlayTrial(level, Bot::Style::Careless, seed).end == Outcome::End::Won;
    }
    return 100 * won / played;
}

// The seeds tried, and how each game ended, until one is won.
template <class Play>
std::string LossesBeforeAWin(int seeds, Play play) {
    std::string losses;
    for (int seed = 1; seed <= seeds; ++seed) {
        const Outcome outcome = play(seed);
        if (outcome.end == Outcome::End::Won) return {};
        losses += fmt::format(" {}: {}", seed, outcome.end == Outcome::End::Died ? "died" : "stuck");
    }
    return losses;
}

std::string NameOf(const testing::TestParamInfo<std::string>& info) { return info.param; }

class EachLevel : public testing::TestWithParam<std::string> {};

TEST_P(EachLevel, IsWonAgainstLiveEnemiesWithoutARevive) {
    const int level = std::stoi(GetParam().substr(GetParam().find('_') + 1));
    EXPECT_EQ(
        LossesBeforeAWin(kMostSeeds, [&](int seed) { return PlayTrial(level, Bot::Style::Careful, seed); }),
        "");
}

std::vector<std::string> Levels() {
    std::vector<std::string> names;
    for (int level = 1; level <= kLastLevel; ++level) names.push_back(LevelSceneName(level));
    return names;
}

INSTANTIATE_TEST_SUITE_P(, EachLevel, testing::ValuesIn(Levels()), NameOf);

class Together : public testing::TestWithParam<std::string> {};

TEST_P(Together, TwoBotsFinishIt) {
    EXPECT_EQ(LossesBeforeAWin(kMostSeedsTogether, [&](int seed) { return PlayTogether(GetParam(), seed); }),
              "");
}

// A chapter's test level, or one that asks more of a pair than of one.
INSTANTIATE_TEST_SUITE_P(Levels, Together,
                         testing::Values("level_10", "level_20", "level_27", "level_33", "level_44",
                                         "level_51", "level_66", "level_75"),
                         NameOf);
INSTANTIATE_TEST_SUITE_P(Maps, Together, testing::Values("Map1", "Map2", "Map3", "Map4", "Map5", "Map6"),
                         NameOf);

// Heading for the fruit is enough at first, and soon nowhere near enough.
TEST(TheCurve, TheCarelessBotWinsMostOfTheFirstChapter) { EXPECT_GE(CarelessWins(1, 1), 70); }

TEST(TheCurve, TheCarelessBotHardlyWinsInTheLastTwoChapters) { EXPECT_LE(CarelessWins(7, 8), 10); }

}  // namespace
}  // namespace frostrow
