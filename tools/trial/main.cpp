// frostrow-trial: has the bots play campaign levels, and prints how they fare. See docs/bot.md.

#include <thread>

#include "core/data/campaign.h"
#include "platform/command_line.h"
#include "trial/trial.h"

namespace frostrow {
namespace {

// Turns the command line into a flat list of games, one for each chosen scene, style and seed, has
// them played in parallel, and prints the results as a table. The whole list is played before the
// first row is printed. Report filters that one list by scene and style, so the same games feed
// both the row of a scene and the row of its chapter.
constexpr std::array kStyles{Bot::Style::Careful, Bot::Style::Careless};
constexpr int kVersusMaps = 6;

// The order of the fields matters: main fills the first four by position, and Report unpacks all
// five by position.
struct Game {
    std::string scene;
    // Of a campaign level, and 0 for a map.
    int level;
    // None for two careful bots together.
    std::optional<Bot::Style> style;
    int seed;
    Outcome outcome{};

    // A solo game goes by the level number and leaves the scene unread; a game together goes by
    // the scene and leaves the level unread.
    Outcome Play() const { return style ? PlayTrial(level, *style, seed) : PlayTogether(scene, seed); }
};

// The games run in forked processes, where a write to this list would be lost to the caller. So
// the outcomes come back by index and are copied in here.
void PlayGames(std::vector<Game>& games, unsigned jobs) {
    const std::vector<Outcome> outcomes = PlayAll(
        games.size(), [&games](std::size_t i) { return games[i].Play(); }, jobs);
    for (std::size_t i = 0; i < games.size(); ++i) games[i].outcome = outcomes[i];
}

// A line for the games of these scenes, if there were any.
void Report(std::string_view title, const std::vector<Game>& games, const std::vector<std::string>& scenes,
            const std::vector<std::optional<Bot::Style>>& styles) {
    std::string line;
    std::string losses;
    for (const std::optional<Bot::Style> style : styles) {
        int played = 0;
        int won = 0;
        double seconds = 0;
        for (const auto& [scene, level, itsStyle, seed, outcome] : games) {
            if (std::ranges::count(scenes, scene) == 0 || itsStyle != style) continue;
            ++played;
            if (outcome.end == Outcome::End::Won) {
                ++won;
                seconds += outcome.seconds;
            } else if (scenes.size() == 1 && style != Bot::Style::Careless) {
                // Only a row of a single scene lists seeds, so a chapter does not repeat them. A
                // game together has no style, which also differs from Careless, so its losses are
                // listed too. Seed 7 dying after 41.3 seconds adds "7: 41.3 s", and a game that
                // ran out of time adds "stuck".
                losses += fmt::format(
                    "  {}: {}", seed,
                    outcome.end == Outcome::End::Died ? fmt::format("{:.1f} s", outcome.seconds) : "stuck");
            }
        }
        // A chapter with none of its levels chosen gets no row, and the division below never sees
        // zero. Each style has the same scenes and seeds, so this can only happen at the first
        // style.
        if (played == 0) return;
        // The share is rounded down: 2 wins of 3 print 66%. The mean time covers won games only
        // and stays blank without any. The two parts and the percent sign take 15 columns, as the
        // headings do.
        line += fmt::format("{:>7}%{:>7}", 100 * won / played,
                            won > 0 ? fmt::format("{:.0f} s", seconds / won) : "");
    }
    fmt::print("{:<10}{}{}\n", title, line, losses);
}

}  // namespace
}  // namespace frostrow

int main(int argc, char** argv) {
    using namespace frostrow;
    std::vector<int> levels;
    int seeds = 10;
    int firstSeed = 1;
    bool together = false;
    bool maps = false;
    // hardware_concurrency may return 0 when the number is unknown.
    unsigned jobs = std::max(1U, std::thread::hardware_concurrency());

    CLI::App app("Has the bots play campaign levels, and prints how often and how fast they win.",
                 "frostrow-trial");
    app.add_option("levels", levels, "Their numbers; all without any")->check(CLI::Range(1, kLastLevel));
    app.add_option("--seeds", seeds, "Play each with N seeds, from the first onwards")
        ->check(CLI::PositiveNumber)
        ->option_text("N");
    app.add_option("--first-seed", firstSeed, "Begin with this seed, and not with 1")
        ->check(CLI::PositiveNumber)
        ->option_text("N");
    app.add_option("--jobs", jobs, "Play this many games at a time")
        ->check(CLI::PositiveNumber)
        ->option_text("N");
    app.add_flag("--together", together, "Have two careful bots play each level together");
    app.add_flag("--maps", maps,
                 "Have two careful bots play the versus maps against each other, in place of levels");

    return RunProgram(app, argc, argv, [&] {
        std::vector<std::optional<Bot::Style>> styles(kStyles.begin(), kStyles.end());
        if (together || maps) styles = {std::nullopt};
        std::vector<std::pair<std::string, int>> played;
        // Walking the numbers, and not the given list, puts the rows in ascending order and drops
        // duplicates: 5 2 5 plays levels 2 and 5.
        for (int number = 1; number <= (maps ? kVersusMaps : kLastLevel); ++number) {
            if (maps) played.emplace_back(fmt::format("Map{}", number), 0);
            if (!maps && (levels.empty() || std::ranges::count(levels, number) > 0))
                played.emplace_back(LevelSceneName(number), number);
        }
        std::vector<Game> games;
        std::vector<std::string> scenes;
        for (const auto& [scene, level] : played) {
            scenes.push_back(scene);
            for (const std::optional<Bot::Style> style : styles) {
                for (int seed = firstSeed; seed < firstSeed + seeds; ++seed)
                    games.push_back({scene, level, style, seed});
            }
        }
        PlayGames(games, jobs);

        if (styles.size() == 1) {
            fmt::print("{:<10}{:>15}  {}\n", "", "together", "seeds that they lost");
        } else {
            fmt::print("{:<10}{:>15}{:>15}  {}\n", "", "careful", "careless",
                       "seeds that the careful bot lost");
        }
        for (const std::string& scene : scenes) Report(scene, games, {scene}, styles);
        if (maps) return EXIT_SUCCESS;
        // With 10 levels to a chapter, a last level of 20 covers levels 11 to 20 and is titled
        // chapter 2.
        for (int last = kLevelsPerChapter; last <= kLastLevel; last += kLevelsPerChapter) {
            std::vector<std::string> chapter;
            for (int level = last - kLevelsPerChapter + 1; level <= last; ++level)
                chapter.push_back(LevelSceneName(level));
            Report(fmt::format("chapter {}", last / kLevelsPerChapter), games, chapter, styles);
        }
        return EXIT_SUCCESS;
    });
}
