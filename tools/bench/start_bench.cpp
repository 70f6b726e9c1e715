// How soon the game shows its first picture and a home screen that takes a press, how long a level
// takes to load, and how much memory all that holds; each beside a bare SDL window. Each start runs in
// a process of its own, as a real one would.

#include <fstream>

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/home.h"
#include "core/data/campaign.h"
#include "drive/drive.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "platform/desktop_device.h"
#include "platform/equipment.h"
#include "platform/mixer_speaker.h"
#include "platform/window.h"
#include "scenes/game.h"

namespace frostrow {
namespace {

constexpr std::array kLoadedLevels{32, 74, 80};
constexpr int kLevelLoads = 100;

struct Start {
    double firstPicture = 0;
    double usable = 0;
    // What the start added to the memory of the process.
    double residentMiB = 0;
};

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double ResidentMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

// Runs `start` in a child process and brings back what it measured.
template <class Starting>
Start InChild(Starting start) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    const pid_t child = fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (child == 0) {
        const double before = ResidentMiB();
        Start figures = start();
        figures.residentMiB -= before;
        const bool written = write(pipeEnds[1], &figures, sizeof figures) == sizeof figures;
        std::_Exit(written ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    close(pipeEnds[1]);
    Start figures;
    const bool read = ::read(pipeEnds[0], &figures, sizeof figures) == sizeof figures;
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!read || status != 0) throw std::runtime_error("the start failed");
    return figures;
}

// With the game's settings for a machine without a graphics card, which leave OpenGL alone.
Start BareWindow() {
    const auto start = Clock::now();
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowSdlError("cannot reach the display");
    SDL_Window* window =
        SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!renderer) ThrowSdlError("cannot draw in the window");
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    return {.firstPicture = SecondsSince(start), .usable = SecondsSince(start), .residentMiB = ResidentMiB()};
}

bool HomeTakesAPress() {
    for (const Button* button : FindAll<Button>()) {
        const auto names = button->Names();
        if (button->IsRunning() && button->IsInteractable() && button->IsReachable() &&
            std::ranges::count(names, "PlayLevelNow.LevelClick") > 0) {
            return true;
        }
    }
    return false;
}

// As main() does it, on real time, but without sockets or the internet.
Start Game(const std::filesystem::path& home) {
    const auto start = Clock::now();
    const ShippedFiles shipped = ShippedFiles::Locate();
    Equipment equipment(shipped, home, ComplainOnStandardError);
    Runtime runtime(1);
    const Runtime::Scope scope(runtime);
    MemoryNetwork network;
    runtime.Provide<Device>(std::make_shared<DesktopDevice>(home));
    runtime.Provide<Http>(std::make_shared<OfflineHttp>());
    runtime.Provide<Speaker>(MixerSpeaker::Open(shipped.sounds, ComplainOnStandardError));
    runtime.Provide<Transport>(network.MakeTransport(0));
    runtime.Provide<Datagrams>(network.MakeDatagrams(0));
    equipment.Equip(runtime);
    InstallGame(runtime);

    runtime.Step(0);
    Window window(equipment.Pictures(), shipped.font, Screen::Draw());
    Start figures;
    auto last = Clock::now();
    for (int frame = 0; !HomeTakesAPress(); ++frame) {
        if (SecondsSince(start) > 10) throw std::runtime_error("the home screen did not come");
        Screen::SetSize(window.Size().ToVec2());
        runtime.Step(static_cast<float>(SecondsSince(last)));
        last = Clock::now();
        window.Show(Screen::Draw());
        if (frame == 0) figures.firstPicture = SecondsSince(start);
    }
    figures.usable = SecondsSince(start);
    figures.residentMiB = ResidentMiB();
    return figures;
}

// Averages of the starts.
void Report(benchmark::State& state, const Start& sums) {
    const auto average = [](double sum) {
        return benchmark::Counter(sum, benchmark::Counter::kAvgIterations);
    };
    state.counters["firstPictureMs"] = average(1000 * sums.firstPicture);
    state.counters["usableMs"] = average(1000 * sums.usable);
    state.counters["residentMiB"] = average(sums.residentMiB);
}

template <class Starting>
void MeasureStarts(benchmark::State& state, Starting start) {
    Start sums;
    for (auto _ : state) {
        const Start figures = InChild(start);
        state.SetIterationTime(figures.usable);
        sums.firstPicture += figures.firstPicture;
        sums.usable += figures.usable;
        sums.residentMiB += figures.residentMiB;
    }
    Report(state, sums);
}

void StartBareWindow(benchmark::State& state) { MeasureStarts(state, BareWindow); }
BENCHMARK(StartBareWindow)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// A returning player's start, who has seen the tutorial.
void StartGame(benchmark::State& state) {
    const std::filesystem::path home =
        std::filesystem::temp_directory_path() / fmt::format("frostrow-start-{}", getpid());
    {
        Drive drive({.home = home, .checksPictures = false});
        GoHome(drive);
    }
    MeasureStarts(state, [&home] { return Game(home); });
    std::filesystem::remove_all(home);
}
BENCHMARK(StartGame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// Each iteration launches a level from the home screen as Drive::Play does: the home screen loads, and
// then the level. `growthMiB` is what the memory grew from the 10th load to the last.
void LoadLevel(benchmark::State& state) {
    Drive drive({.checksPictures = false});
    drive.Step(1);
    double afterTen = 0;
    int loads = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        drive.Play(LevelSceneName(kLoadedLevels[loads % kLoadedLevels.size()]));
        state.SetIterationTime(SecondsSince(start));
        drive.Step(0.5);
        if (++loads == 10) afterTen = ResidentMiB();
    }
    state.counters["residentMiB"] = ResidentMiB();
    state.counters["growthMiB"] = ResidentMiB() - afterTen;
}
BENCHMARK(LoadLevel)->UseManualTime()->Iterations(kLevelLoads)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace frostrow
