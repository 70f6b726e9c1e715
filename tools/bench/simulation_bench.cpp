// The game's rules and actors, stepped without drawing.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "core/data/campaign.h"
#include "drive/drive.h"
#include "engine/ports/assets.h"

namespace frostrow {
namespace {

// The campaign levels with the most actors: 114 and 105, most of them blocks of ice and fruit.
constexpr std::array kBusiestLevels{32, 74};
constexpr std::string_view kCrowdScene = "level_1";

// A field of pillars with `enemies` walkers and chasers in it. The hero is walled in at the top left,
// so that nobody catches it, and the one fruit lies where it cannot go.
std::string Crowd(int enemies) {
    constexpr int kColumns = 41;
    const int rows = std::max(9, 2 * (enemies / 8) + 7);
    std::vector<std::string> cells(rows, std::string(kColumns, '.'));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const bool border = row == 0 || column == 0 || row == rows - 1 || column == kColumns - 1;
            const bool pillar = row % 2 == 0 && column % 2 == 0;
            const bool heroCell = row <= 2 && column <= 2;
            if (border || pillar || heroCell) cells[row][column] = '#';
        }
    }
    cells[1][1] = '&';
    for (int placed = 0; placed < enemies; ++placed) {
        const int row = 3 + 2 * (placed / 8);
        const int column = 5 + 4 * (placed % 8);
        cells[row][column] = placed % 2 == 0 ? 'W' : 'C';
    }
    // The wave repeats the walls and marks its fruit.
    std::vector<std::string> wave = cells;
    for (std::string& line : wave)
        std::ranges::replace_if(
            line, [](char cell) { return cell != '#'; }, '.');
    wave[rows - 2][kColumns - 2] = 'o';
    const auto text = [](const std::vector<std::string>& lines) {
        std::string drawing;
        for (const std::string& line : lines) drawing += fmt::format("{}\n", fmt::join(line, " "));
        return drawing;
    };
    return fmt::format(
        "theme = \"meadow\"\ntime = 30\nmaze = '''\n{}'''\n\n[[wave]]\nfruit = \"banana\"\ngrid = "
        "'''\n{}'''\n",
        text(cells), text(wave));
}

// Each iteration is one second of play; the rate of iterations is how many times faster than real time
// the game runs.
void Simulate(benchmark::State& state, Drive& drive) {
    drive.Step(2);
    for (auto _ : state) drive.Step(1);
    state.counters["realTimes"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void SimulateBusiestLevel(benchmark::State& state) {
    Drive drive({.checksPictures = false});
    drive.Play(LevelSceneName(static_cast<int>(state.range(0))));
    state.counters["actors"] = static_cast<double>(drive.State().actors.size());
    Simulate(state, drive);
}
BENCHMARK(SimulateBusiestLevel)
    ->Arg(kBusiestLevels[0])
    ->Arg(kBusiestLevels[1])
    ->Unit(benchmark::kMillisecond);

// Doubling the enemies should about double the cost.
void SimulateCrowd(benchmark::State& state) {
    Drive drive({.checksPictures = false});
    Use<Assets>().Override(fmt::format("levels/{}.toml", kCrowdScene),
                           Crowd(static_cast<int>(state.range(0))));
    drive.Play(std::string(kCrowdScene));
    state.counters["actors"] = static_cast<double>(drive.State().actors.size());
    Simulate(state, drive);
}
BENCHMARK(SimulateCrowd)->RangeMultiplier(2)->Range(4, 64)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace frostrow
