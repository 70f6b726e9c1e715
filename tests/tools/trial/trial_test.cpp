#include "trial/trial.h"

#include <gmock/gmock.h>

#include "core/data/campaign.h"

namespace frostrow {
namespace {

// The careful bot wins each level on at least a quarter of these seeds, without a revive: a level that it
// wins less often is won by luck, has a fault, or asks more than a person could give.
constexpr int kSeeds = 40;
constexpr int kMostSeedsTogether = 20;
constexpr int kCarelessSeeds = 10;

#if defined(__SANITIZE_ADDRESS__)
// A game takes many times as long under the sanitizers, so there one win is enough, and the release build
// asks for the rate.
constexpr bool kSanitized = true;
constexpr int kLeastWins = 1;
#else
constexpr bool kSanitized = false;
constexpr int kLeastWins = kSeeds / 4;
#endif

constexpr int kChapters = kLastLevel / kLevelsPerChapter;
// Games side by side, for the tests that play every level.
constexpr unsigned kJobs = 3;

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

// How each lost game ended, with its seed.
std::string Losses(const std::vector<std::pair<int, Outcome>>& games) {
    std::string losses;
    for (const auto& [seed, outcome] : games) {
        if (outcome.end != Outcome::End::Won)
            losses += fmt::format(" {}: {}", seed, outcome.end == Outcome::End::Died ? "died" : "stuck");
    }
    return losses;
}

// Plays the seeds in turn until `wins` games are won, which gives nothing, or until so many are lost that
// they cannot be, which gives the seeds and how each game ended.
template <class Play>
std::string LossesBeforeWins(int seeds, int wins, Play play) {
    std::vector<std::pair<int, Outcome>> games;
    int won = 0;
    for (int seed = 1; seed <= seeds && won < wins; ++seed) {
        const Outcome outcome = play(seed);
        games.emplace_back(seed, outcome);
        won += outcome.end == Outcome::End::Won;
        if (seeds - seed < wins - won) break;
    }
    return won >= wins ? "" : fmt::format("{} of {} won;{}", won, games.size(), Losses(games));
}

std::string NameOf(const testing::TestParamInfo<std::string>& info) { return info.param; }

class EachLevel : public testing::TestWithParam<std::string> {};

TEST_P(EachLevel, IsWonOnAQuarterOfTheSeedsWithoutARevive) {
    const int level = std::stoi(GetParam().substr(GetParam().find('_') + 1));
    EXPECT_EQ(LossesBeforeWins(kSeeds, kLeastWins,
                               [&](int seed) { return PlayTrial(level, Bot::Style::Careful, seed); }),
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
    EXPECT_EQ(
        LossesBeforeWins(kMostSeedsTogether, 1, [&](int seed) { return PlayTogether(GetParam(), seed); }),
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

// Each chapter is harder than the one before it, for the careful bot too.
TEST(TheCurve, TheCarefulBotWinsLessInEachChapterThanInTheLast) {
    if (kSanitized) GTEST_SKIP() << "it plays every level forty times, which the release build does";
    const auto outcomes = PlayAll(
        static_cast<std::size_t>(kLastLevel * kSeeds),
        [](std::size_t game) {
            const int index = static_cast<int>(game);
            return PlayTrial(index / kSeeds + 1, Bot::Style::Careful, index % kSeeds + 1);
        },
        kJobs);
    std::array<int, kChapters> wins{};
    for (std::size_t game = 0; game < outcomes.size(); ++game) {
        const std::size_t chapter = game / (kSeeds * kLevelsPerChapter);
        wins.at(chapter) += outcomes[game].end == Outcome::End::Won;
    }
    for (std::size_t chapter = 1; chapter < wins.size(); ++chapter)
        EXPECT_LT(wins.at(chapter), wins.at(chapter - 1))
            << "the games won of " << kSeeds * kLevelsPerChapter << ", in chapters " << chapter << " and "
            << chapter + 1;
}

}  // namespace
}  // namespace frostrow
