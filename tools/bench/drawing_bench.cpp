// Frames painted at 1280 x 720 by SDL's software renderer, as on a machine without a graphics card.

#include <benchmark/benchmark.h>

#include "bench/home.h"
#include "core/data/campaign.h"
#include "drive/drive.h"

namespace frostrow {
namespace {

constexpr int kBusiestLevel = 32;
constexpr double kFrame = 1.0 / Drive::kFramesPerSecond;
constexpr int kMinuteOfFrames = 60 * Drive::kFramesPerSecond;
// What a frame may take to be painted.
constexpr double kLongestFrame = 0.008;

// Each iteration builds the draw list of a frame and paints it; the game runs on between them. `worstMs`
// is the slowest frame after the first, which would show if a frame waited for a picture or a file;
// `firstMs` the first; `slowFrames` how many after the first took longer than a frame may; `waitedFor` how
// many pictures and texts the frames after the first waited for.
void PaintFrames(benchmark::State& state, Drive& drive) {
    Handset& handset = drive.Selected();
    const auto first = std::chrono::steady_clock::now();
    handset.Paint(Painter::Mode::Moving);
    state.counters["firstMs"] =
        1000 * std::chrono::duration<double>(std::chrono::steady_clock::now() - first).count();
    const std::size_t waitedBefore = handset.Sprites()->WaitedCount();
    double worst = 0;
    int slow = 0;
    for (auto _ : state) {
        drive.Step(kFrame);
        const auto start = std::chrono::steady_clock::now();
        handset.Paint(Painter::Mode::Moving);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        worst = std::max(worst, took.count());
        slow += took.count() > kLongestFrame;
    }
    state.counters["worstMs"] = 1000 * worst;
    state.counters["slowFrames"] = slow;
    state.counters["waitedFor"] = static_cast<double>(handset.Sprites()->WaitedCount() - waitedBefore);
}

void DrawHomeScreen(benchmark::State& state) {
    Drive drive({.checksPictures = false});
    GoHome(drive);
    drive.Step(2);
    PaintFrames(state, drive);
}
BENCHMARK(DrawHomeScreen)->UseManualTime()->Unit(benchmark::kMillisecond);

void DrawBusiestLevel(benchmark::State& state) {
    Drive drive({.checksPictures = false});
    drive.Play(LevelSceneName(kBusiestLevel));
    drive.Step(2);
    PaintFrames(state, drive);
}
BENCHMARK(DrawBusiestLevel)->UseManualTime()->Unit(benchmark::kMillisecond);

// A minute of the busiest level as the bot plays it, from the frame after the one that first showed it.
void PlayBusiestLevel(benchmark::State& state) {
    Drive drive({.checksPictures = false});
    drive.Play(LevelSceneName(kBusiestLevel));
    drive.Selected().bot.emplace(Bot::Style::Careful);
    PaintFrames(state, drive);
}
BENCHMARK(PlayBusiestLevel)->UseManualTime()->Iterations(kMinuteOfFrames)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace frostrow
