// frostrow-trial: has the bots play campaign levels, and prints how they fare. See docs/bot.md.

#include <atomic>
#include <thread>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/rules/campaign.h"
#include "platform/command_line.h"
#include "trial/trial.h"

namespace frostrow {
namespace {

constexpr std::array kStyles{Bot::Style::Careful, Bot::Style::Careless};

struct Game {
    int level;
    Bot::Style style;
    int seed;
    Outcome outcome{};
};

// Memory that forked processes share. It lasts as long as the program.
template <class T>
std::span<T> Shared(std::size_t count) {
    void* memory =
        mmap(nullptr, count * sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::system_error(errno, std::generic_category(), "mmap");
    return {static_cast<T*>(memory), count};
}

// A process has one current runtime, so games side by side need processes and not threads.
void PlayAll(std::vector<Game>& games, unsigned jobs) {
    const std::span outcomes = Shared<Outcome>(games.size());
    const std::atomic_ref taken(Shared<std::size_t>(1).front());
    for (unsigned job = 0; job < jobs; ++job) {
        const pid_t child = fork();
        if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
        if (child > 0) continue;
        for (std::size_t i = taken++; i < games.size(); i = taken++)
            outcomes[i] = PlayTrial(games[i].level, games[i].style, games[i].seed);
        std::_Exit(EXIT_SUCCESS);
    }
    for (int status = 0; wait(&status) > 0;) {
        if (status != 0) throw std::runtime_error("a game crashed");
    }
    for (std::size_t i = 0; i < games.size(); ++i) games[i].outcome = outcomes[i];
}

// A line for the games of the levels from `first` to `last`, if there were any.
void Report(std::string_view title, const std::vector<Game>& games, int first, int last) {
    std::string line;
    std::string losses;
    for (const Bot::Style style : kStyles) {
        int played = 0;
        int won = 0;
        double seconds = 0;
        for (const auto& [level, itsStyle, seed, outcome] : games) {
            if (level < first || level > last || itsStyle != style) continue;
            ++played;
            if (outcome.end == Outcome::End::Won) {
                ++won;
                seconds += outcome.seconds;
            } else if (first == last && style != Bot::Style::Careless) {
                losses += fmt::format(
                    "  {}: {}", seed,
                    outcome.end == Outcome::End::Died ? fmt::format("{:.1f} s", outcome.seconds) : "stuck");
            }
        }
        if (played == 0) return;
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
    unsigned jobs = std::max(1U, std::thread::hardware_concurrency());

    CLI::App app("Has the bots play campaign levels, and prints how often and how fast they win.",
                 "frostrow-trial");
    app.add_option("levels", levels, "Their numbers; all without any")->check(CLI::Range(1, kLastLevel));
    app.add_option("--seeds", seeds, "Play each with the seeds 1 to N")
        ->check(CLI::PositiveNumber)
        ->option_text("N");
    app.add_option("--jobs", jobs, "Play this many games at a time")
        ->check(CLI::PositiveNumber)
        ->option_text("N");

    return RunProgram(app, argc, argv, [&] {
        std::vector<Game> games;
        for (int level = 1; level <= kLastLevel; ++level) {
            if (!levels.empty() && std::ranges::count(levels, level) == 0) continue;
            for (const Bot::Style style : kStyles) {
                for (int seed = 1; seed <= seeds; ++seed) games.push_back({level, style, seed});
            }
        }
        PlayAll(games, jobs);

        fmt::print("{:<10}{:>15}{:>15}  {}\n", "", "careful", "careless", "seeds that the careful bot lost");
        for (int level = 1; level <= kLastLevel; ++level) Report(LevelSceneName(level), games, level, level);
        for (int last = kLevelsPerChapter; last <= kLastLevel; last += kLevelsPerChapter)
            Report(fmt::format("chapter {}", last / kLevelsPerChapter), games, last - kLevelsPerChapter + 1,
                   last);
        return EXIT_SUCCESS;
    });
}
