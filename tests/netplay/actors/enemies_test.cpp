/*
 * Plays enemies on two joined devices, a host and a guest, and compares what both show. Levels are
 * drawn as text in which 1 is the host and 2 the guest, with rows counted upward from the bottom
 * line. The long run records animations and positions on both devices and compares them
 * afterwards, while the short ones mostly wait for a death and then look at who was chased or
 * revived. After PlayTogether the code acts as the host until UseGuest or On switches the device.
 */
#include "engine/net/network_manager.h"
#include "netplay/actors/enemies/enemy_base_wlan.h"
#include "play/rules/layers.h"
#include "support/enemy_arena.h"

namespace frostrow {
namespace {

Vec2 Where() { return Foe().self.Position(); }

class EnemiesTogether : public NetworkedLevelTest {
protected:
    // What a device shows of one enemy. An animation is noted when it changes.
    struct Sight {
        std::vector<std::string> animations;
        std::vector<Vec2> path;
    };

    // Devices are later compared by index, so AllEnemies has to keep one order on both and at
    // every call. Each call adds one position, which makes the path index the frame number.
    static void Note(std::vector<Sight>& sights) {
        const std::vector<EnemyCore*> enemies = AllEnemies();
        sights.resize(enemies.size());
        for (std::size_t i = 0; i < enemies.size(); ++i) {
            std::vector<std::string>& seen = sights[i].animations;
            if (seen.empty() || seen.back() != AnimationOf(*enemies[i]))
                seen.push_back(AnimationOf(*enemies[i]));
            sights[i].path.push_back(enemies[i]->self.Position());
        }
    }
};

TEST_F(EnemiesTogether, TheGuestSeesTheSameMovesAnimationsAndBrokenIce) {
    PlayTogether(R"(
        # # # # # # # # # # # # # #
        # W . . . # U . . # F+F # #
        # # # # # # # # # # # # # #
        # # # # # # # # # # # # # #
        # B . . . = . = = . . . . #
        # # # # # # # # # # # # . #
        # L . . . = = = . = . . . #
        # # # # = # # # # # # # . #
        # O . . . = . . . . . . . #
        # # # # # # # # # # # # . #
        # J . . = . . = . . . . . #
        # # # # # # # # # # # # . #
        # C . . . . . . . S . . . #
        # # # # # # # # # # # # . #
        # R . . . . . . . . . 2 1 #
        # # # # # # # # # # # # # #)");
    std::vector<Sight> host;
    std::vector<Sight> guest;
    for (int frame = 0; frame < 2200; ++frame) {
        for (const auto& [device, sights] : {std::pair(&lan.host, &host), {&lan.guest, &guest}}) {
            On(*device, [&] {
                if (frame == 100) MakePlayersGhosts();
                Note(*sights);
            });
        }
        lan.RunFrames();
    }

    EXPECT_EQ(IceCells(),
              (std::vector{CellCentre(4, 5), CellCentre(7, 5), CellCentre(9, 9), CellCentre(10, 14)}));
    EXPECT_EQ(On(lan.guest, IceCells), IceCells());
    // The loop below indexes guest by the host's count, so a wrong number has to end the test
    // here.
    ASSERT_EQ(guest.size(), kEnemyNames.size() + 2);
    for (std::size_t i = 0; i < host.size(); ++i) {
        SCOPED_TRACE(AllEnemies()[i]->self.Owner().name);
        EXPECT_EQ(guest[i].animations, host[i].animations);

        constexpr int kMostFramesBehind = 20;
        for (int frame = kMostFramesBehind; frame < std::ssize(host[i].path); ++frame) {
            // The guest may lag but not stray: at frame 20 it must lie within 0.05 of one of the
            // host's entries 0 to 20.
            const auto recent =
                std::span(host[i].path).subspan(frame - kMostFramesBehind, kMostFramesBehind + 1);
            const auto isSeen = [&](Vec2 point) { return Distance(point, guest[i].path[frame]) < 0.05f; };
            ASSERT_TRUE(std::ranges::any_of(recent, isSeen)) << "in frame " << frame;
        }
    }
}

class EachKindTogether : public NetworkedLevelTest, public testing::WithParamInterface<char> {};

INSTANTIATE_TEST_SUITE_P(, EachKindTogether, testing::ValuesIn(std::string_view("WSRUCJBOLF")),
                         [](const auto& kind) { return std::string(1, kind.param); });

TEST_P(EachKindTogether, KillsTheGuestWhoRevivesInPlaceUnderAShield) {
    // The host is walled in on a line of its own, which leaves the guest as the one player within
    // reach.
    PlayTogether(fmt::format("########\n#{}..2###\n########\n########\n######1#\n########", GetParam()));
    UseGuest();
    // F does not come to its victim, so the guest walks the three cells from column 4 to column 1.
    if (GetParam() == 'F') Walk(Direction::dir_Left, 3);
    RunUntil([] { return Me().isDie; });
    EXPECT_TRUE(On(lan.host, [] { return Partner().isDie; }));

    const Vec2 grave = Me().Position();
    Level().Revive();
    Run(0.1f);
    EXPECT_FALSE(Me().isDie);
    EXPECT_LT(Distance(Me().Position(), grave), 0.5f);
    // The enemy began at x 1.5, so beyond 3 it still stands near the grave and the revival did not
    // depend on moving it away.
    EXPECT_TRUE(GetParam() == 'F' || On(lan.host, Where).x > 3) << "enemies stay where they are";
}

TEST_F(EnemiesTogether, AChaserPassesOverAPlayerWhoIsDead) {
    PlayTogether(R"(
        #############
        #2.C...=...1#
        #############)");
    RunUntil([] { return Partner().isDie; });
    // The ice has kept the chaser from the host so far. It now has to go for the host although the
    // dead guest is nearer.
    RemoveIce(CellCentre(7, 1));
    RunUntil([] { return Me().isDie; });
    Run(0.1f);
    EXPECT_TRUE(Foe().moveRandom);
}

TEST_F(EnemiesTogether, AChaserPassesOverAPlayerWhoHasLeft) {
    // Ice on both sides holds the chaser back until the guest's character is gone.
    PlayTogether(R"(
        #############
        #2=C...=...1#
        #############)");
    Partner().Owner().Destroy();
    RemoveIce(CellCentre(7, 1));
    RunUntil([] { return Me().isDie; });
}

TEST_F(EnemiesTogether, AGuestCannotAskForAnAnimationThatTheEnemyLacks) {
    PlayTogether(R"(
        #####
        #F#1#
        #####)");
    On(lan.guest, [] { Find<WLanKorvel::EnemyBaseWLan>()->CmdSetAnimation("di_trai", true, 1); });
    Run(0.1f);
    EXPECT_EQ(AnimationOf(Foe()), "lua_chay");
}

}  // namespace
}  // namespace frostrow
