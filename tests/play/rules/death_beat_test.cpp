#include "play/rules/death_beat.h"

#include <gmock/gmock.h>

#include "core/ui/ui_manager.h"
#include "engine/scene/time.h"
#include "support/enemy_arena.h"

namespace frostrow {
namespace {

// A chaser that comes for the hero at once.
constexpr std::string_view kCatch = R"(
    #######
    #C...1#
    #######)";

const std::string& Page() { return UIManager::Instance().GetCurrentPage(); }

Rig& BodyOf(const Object& hero) { return *hero.Get<DeathBeat>()->body; }

struct Watched {
    bool flashed = false;
    bool shook = false;
};

// Runs until the play goes on again, and tells whether the hero flashed and shook meanwhile.
Watched WatchTheBeat(const std::function<void(const std::function<bool()>&)>& runUntil, const Object& hero) {
    Watched seen;
    Rig& body = BodyOf(hero);
    runUntil([&] {
        seen.flashed |= body.tint != Color{};
        seen.shook |= body.Owner().LocalPosition() != Vec2{};
        return Time::Scale() > 0;
    });
    return seen;
}

using DeathBeats = EnemyArena;
ON_BOTH_ENGINES(DeathBeats);

TEST_P(DeathBeats, ACatchHoldsThePlayWhileTheHeroFlashesAndShakesAndOnlyThenGoesOn) {
    Play(kCatch);
    RunUntil(HeroIsDead);
    // In the time of the clock on the wall, since the game's own stands still.
    const double caught = Time::UnscaledNow();
    const Vec2 catcher = Foe().self.Position();
    Run(0.3f);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(Foe().self.Position(), catcher);
    EXPECT_NE(Page(), "Revive");

    const Watched seen = WatchTheBeat([this](const auto& condition) { RunUntil(condition); }, Hero());
    EXPECT_NEAR(Time::UnscaledNow() - caught, DeathBeat::kSeconds, 0.05);
    EXPECT_TRUE(seen.flashed);
    EXPECT_TRUE(seen.shook);
    EXPECT_EQ(BodyOf(Hero()).tint, Color{});
    EXPECT_EQ(BodyOf(Hero()).Owner().LocalPosition(), Vec2{});
    Run(0.3f);
    EXPECT_NE(Foe().self.Position(), catcher);

    // The later steps of the death come as long after the beat as they came after the touch before. The
    // local hero lies where it fell until its level revives it, which this level leaves to the test.
    if (GetParam() == LevelEngine::Local) {
        Run(2);
        EXPECT_TRUE(HeroIsDead());
        ReviveHero();
        EXPECT_FALSE(HeroIsDead());
    } else {
        RunUntil([] { return Page() == "Revive"; });
        EXPECT_NEAR(Time::UnscaledNow() - caught, DeathBeat::kSeconds + 2, 0.05);
    }
}

// Only a networked level has a pause page.
using PausedDeathBeats = EnemyArena;
INSTANTIATE_TEST_SUITE_P(, PausedDeathBeats, testing::Values(LevelEngine::Networked), EngineName);

TEST_P(PausedDeathBeats, APauseAskedForInTheBeatOutlastsIt) {
    Play(kCatch);
    RunUntil(HeroIsDead);
    Run(0.3f);
    Tap("UIControllerWLan.PauseClick");
    Run(DeathBeat::kSeconds + 1);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(Page(), "Pause");

    Tap("UIControllerWLan.ClosePauseSetting");
    WaitForPage("Revive");
}

TEST_P(DeathBeats, LeavingTheLevelInTheBeatTakesNoStandStillAlong) {
    Play(kCatch);
    RunUntil(HeroIsDead);
    Run(0.3f);
    Scenes::Load("Menu");
    Run(0.1f);
    EXPECT_EQ(Time::Scale(), 1);
}

using DeathInCompany = NetworkedLevelTest;

TEST_F(DeathInCompany, BothSeeTheCaughtPlayerFlashButNeitherPlayStandsStill) {
    PlayTogether("#1...2#");
    UseGuest();
    Strike();
    for (const bool host : {true, false}) {
        host ? UseHost() : UseGuest();
        const Object& caught = (host ? Partner() : Me()).Owner();
        EXPECT_TRUE(caught.Get<DeathBeat>()->IsPlaying()) << host;
        EXPECT_EQ(Time::Scale(), 1) << host;
    }
    UseHost();
    const Watched seen = WatchTheBeat(
        [this](const auto& condition) {
            RunUntil(
                [&condition] { return condition() && !Partner().Owner().Get<DeathBeat>()->IsPlaying(); });
        },
        Partner().Owner());
    EXPECT_TRUE(seen.flashed);
    EXPECT_TRUE(seen.shook);
    EXPECT_EQ(BodyOf(Partner().Owner()).tint, Color{});
}

}  // namespace
}  // namespace frostrow
