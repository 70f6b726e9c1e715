/*
 * Plays games on driven devices until a hero wins, a hero dies or time runs out, and reports which
 * it was and how long it took. PlayTrial and PlayTogether each build their own Drive, start the
 * scene, hand the heroes to bots and then step. PlayAll spreads such games over forked processes,
 * which draw their indices from a shared counter and leave their outcomes in shared memory.
 */
#include "trial/trial.h"

#include <atomic>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bot/eyes.h"
#include "core/data/campaign.h"
#include "core/data/game_data.h"
#include "core/ui/ui_manager.h"
#include "engine/net/memory_network.h"
#include "engine/ports/assets.h"
#include "engine/scene/time.h"
#include "netplay/session/network_manager_korvel.h"

namespace frostrow {
namespace {

using WLanKorvel::ModePlay;
using WLanKorvel::NetworkManagerKorvel;

// In seconds.
constexpr double kLongestEntry = 10;
constexpr double kLongestGame = 360;

constexpr std::string_view kResultPage = "Victory";

// These also index the heroes and devices arrays in PlayTogether, so they must stay 0 and 1.
constexpr int kHost = 0;
constexpr int kGuest = 1;

bool IsOver(const Ref<Rig>& hero) { return hero->Current() == "win" || hero->Current() == "die"; }

// A hero in neither of the final states counts as timed out, so this is meaningful only once the
// stepping has ended.
Outcome::End EndOf(const Ref<Rig>& hero) {
    using enum Outcome::End;
    return hero->Current() == "win" ? Won : hero->Current() == "die" ? Died : TimedOut;
}

// The selected device's hero, once it has come on.
Ref<Rig> AwaitHero(Drive& drive) {
    if (!drive.StepUntil(Autoplay::Eyes::FindHero, kLongestEntry)) throw DriveError("there is no hero");
    return Autoplay::Eyes::FindHero()->GetAll<Rig>().at(0);
}

// Memory that forked processes share, until it goes out of scope.
template <class T>
class Shared final {
public:
    // No constructor or destructor of T is run: the items start as the zero bytes of an anonymous
    // mapping. T must therefore be a plain type without pointers into one process's own memory.
    explicit Shared(std::size_t count) : count(count) {
        void* memory = mmap(nullptr, Bytes(), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) throw std::system_error(errno, std::generic_category(), "mmap");
        items = static_cast<T*>(memory);
    }
    // A copy would unmap the same memory a second time.
    Shared(const Shared&) = delete;
    Shared& operator=(const Shared&) = delete;
    ~Shared() { munmap(items, Bytes()); }

    std::span<T> Items() const { return {items, count}; }

private:
    // mmap refuses a length of 0, so an empty list still maps one byte.
    std::size_t Bytes() const { return std::max<std::size_t>(1, count) * sizeof(T); }

    std::size_t count;
    T* items = nullptr;
};

}  // namespace

std::vector<Outcome> PlayAll(std::size_t count, const std::function<Outcome(std::size_t)>& play,
                             unsigned jobs) {
    const Shared<Outcome> outcomes(count);
    const Shared<std::size_t> next(1);
    // The counter lies in the shared mapping and must exist before the forks, or each process
    // would count for itself and play every game.
    const std::atomic_ref taken(next.Items().front());
    for (unsigned job = 0; job < jobs; ++job) {
        const pid_t child = fork();
        if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
        if (child > 0) continue;
        // Each index goes to exactly one process, and a free process takes the next, so long games
        // do not hold up the rest. With 3 games and 2 jobs, 0 to 2 are played, and drawing 3 and 4
        // ends the two loops.
        for (std::size_t i = taken++; i < count; i = taken++) outcomes.Items()[i] = play(i);
        // Leaves without flushing stdio or running exit handlers, which the child inherited from
        // its parent and would otherwise repeat.
        std::_Exit(EXIT_SUCCESS);
    }
    bool crashed = false;
    // Runs until no child is left, so it also collects children that the caller started elsewhere.
    // A signal or a nonzero exit code makes the status nonzero.
    for (int status = 0; wait(&status) > 0;) crashed = crashed || status != 0;
    if (crashed) throw std::runtime_error("a game crashed");
    return {outcomes.Items().begin(), outcomes.Items().end()};
}

Outcome AwaitOutcome(Drive& drive) {
    const Ref<Rig> hero = AwaitHero(drive);
    // The clock starts once the hero is there, so the entry is not counted.
    const double start = Time::Now();
    drive.StepUntil([&hero] { return IsOver(hero); }, kLongestGame);
    return {EndOf(hero), Time::Now() - start};
}

Outcome PlayTrial(int level, Bot::Style style, std::uint64_t seed) {
    Drive drive({.seed = seed, .checksPictures = false});
    drive.Play(LevelSceneName(level));
    drive.Selected().bot.emplace(style);
    return AwaitOutcome(drive);
}

Outcome PlayTogether(const std::string& scene, std::uint64_t seed) {
    const bool versus = !scene.starts_with("level_");
    Drive drive({.seed = seed, .checksPictures = false});
    drive.MeetInRoom(MemoryNetwork::EndpointOf(kHost, 0).Host());

    // The host comes last and so stays selected for the NextLevel call below.
    for (const int device : {kGuest, kHost}) {
        drive.Select(device);
        GameData::CheckPlayMode1Player.Set(false);
        WLanKorvel::ApplyModePlay(versus ? ModePlay::SecretMap : ModePlay::LevelMap);
    }
    NetworkManagerKorvel::Instance().NextLevel(scene);
    std::array<Ref<Rig>, 2> heroes;
    std::array<Runtime*, 2> devices{};
    for (const int device : {kHost, kGuest}) {
        drive.Select(device);
        heroes[device] = AwaitHero(drive);
        devices[device] = &drive.Selected().GetRuntime();
        drive.Selected().bot.emplace(Bot::Style::Careful);
    }

    // A versus game is over when its result shows on both devices.
    const auto won = [&](int device) {
        if (!versus) return heroes[device]->Current() == "win";
        // The page is looked up through a global instance, so the runtime of the device in
        // question has to be the current one meanwhile.
        const Runtime::Scope scope(*devices[device]);
        return UIManager::Instance().GetCurrentPage() == kResultPage;
    };
    const auto died = [&] {
        return std::ranges::any_of(heroes,
                                   [](const Ref<Rig>& hero) { return EndOf(hero) == Outcome::End::Died; });
    };
    const double start = Time::Now();
    drive.StepUntil([&] { return died() || (won(kHost) && won(kGuest)); }, kLongestGame);
    using enum Outcome::End;
    // A death goes first: if one hero celebrates while the other dies, the game is lost. A win on
    // one device alone at the time limit is a timeout.
    return {died() ? Died : won(kHost) && won(kGuest) ? Won : TimedOut, Time::Now() - start};
}

}  // namespace frostrow
