/*
 * Runs a host and a guest, each with its own runtime, over an in-memory network and checks that
 * commands, RPCs, synced fields, spawns and movement agree on both. A command goes from a copy to
 * the server, which relays it as an RPC to the copies, where Bell records it; synced fields travel
 * from the server. On makes a device's runtime current while code touches its objects. Sending is
 * separate from arrival, so tests run frames or settle before they compare.
 */
#include "engine/net/session.h"

#include <set>

#include <gmock/gmock.h>

#include "engine/net/network_transform.h"
#include "engine/net/synced.h"
#include "engine/scene/scenes.h"
#include "netplay/level/player_score.h"
#include "netplay/session/network_manager_korvel.h"
#include "netplay/session/network_room_player_korvel.h"
#include "support/test_lan.h"

namespace frostrow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using WLanKorvel::NetworkManagerKorvel;
using WLanKorvel::PlayerScore;

class Bell final : public NetworkBehaviour {
public:
    static constexpr std::string_view kClass = "Bell";

    // Declared before the commands that relay to it, since members are initialised in this order.
    // Its check refuses negative tones, also when they come in through a command.
    Rpc<int> RpcRing{this, kClass, "RpcRing", &Bell::OnRing, [](int tone) { return tone >= 0; }};
    Cmd<int> CmdRing{this, kClass, "CmdRing", RpcRing};
    // Can be rung from a device that doesn't own the object, such as the guest ringing the scene's
    // tower.
    Cmd<int> CmdAnyoneRing{this, kClass, "CmdAnyoneRing", RpcRing, SentBy::AnyCopy};
    Synced<float> time{this, 0, &Bell::OnTime, [](float value) { return value >= 0; }};
    // Has neither a check nor a change callback, unlike time.
    Synced<int> score{this};

    std::vector<int> rings;
    std::vector<std::pair<float, float>> changes;
    bool heardBeforeStart = false;

    // Shows whether an RPC was delivered to a new copy before it had started.
    void Start() override { heardBeforeStart = !rings.empty(); }

private:
    void OnRing(int tone) { rings.push_back(tone); }
    void OnTime(float old, float now) { changes.emplace_back(old, now); }
};

void Install() {
    Scenes::Add("level_1", [] {
        Object::Create("Tower").Add<Bell>();
        // Bounds what a guest accepts: a spawn at x = 99 falls outside.
        Object::Create("Area").Add<NetworkPlayArea>().bounds = {{-20, -20}, {20, 20}};
        Object::Create("First", {0.5f, 0.5f}).Add<NetworkStartPosition>();
        // The player with index 1, the guest's, starts here.
        Object::Create("Second", {3.5f, 0.5f}).Add<NetworkStartPosition>();
    });
    Resources::Add("Player", [](Object& player) {
        player.tag = "Player";
        player.Add<PlayerScore>();
        // Added after PlayerScore, so it is the behaviour with index 1 on a player; the forged
        // address {4, 1} relies on that.
        player.Add<Bell>();
        player.Add<NetworkTransform>().movedBy = NetworkTransform::MovedBy::Owner;
    });
    Resources::Add("Handbell", [](Object& object) { object.Add<Bell>(); });
    // Has no networked behaviour, so a guest must refuse to make it.
    Resources::Add("Page", [](Object&) {});
}

// The bell of the scene is the first; those of the host's and the guest's player follow.
Bell& BellOf(Runtime& device, std::size_t number) { return *On(device, FindAll<Bell>).at(number); }
std::size_t CountBells(Runtime& device) { return On(device, FindAll<Bell>).size(); }
std::string SceneOf(Runtime& device) { return On(device, Scenes::Active).name; }

class SessionTest : public testing::TestWithParam<double> {
protected:
    SessionTest() { lan.PlayTogether("level_1"); }

    // Half a second is well above the longer delay of 0.1 s, so what was sent has arrived and been
    // handled.
    void Settle() { lan.Run(0.5f); }

    // Must come before the two references, which are bound to its devices.
    TestLan lan{Install, GetParam()};
    TestRuntime& host = lan.host;
    TestRuntime& guest = lan.guest;
};

// Each SessionTest runs twice, without delay and with 0.1 s, so no result may hang on instant
// arrival.
INSTANTIATE_TEST_SUITE_P(Delay, SessionTest, testing::Values(0.0, 0.1));

TEST_P(SessionTest, GivesEachDeviceItsOwnPlayerAtItsStart) {
    for (const int slot : {0, 1}) {
        const auto players = On(slot == 0 ? host : guest, FindAll<PlayerScore>);
        ASSERT_EQ(players.size(), 2u);
        EXPECT_EQ(players[1]->index, 1);
        EXPECT_EQ(players[1]->Position(), (Vec2{3.5f, 0.5f}));
        // The host owns the player in slot 0 and the guest the one in slot 1; each device sees
        // both.
        EXPECT_TRUE(players[slot]->IsLocalPlayer());
        EXPECT_FALSE(players[1 - slot]->IsLocalPlayer());
    }
}

TEST_P(SessionTest, RelaysCommandsToEveryCopyButNeverInsideTheSender) {
    On(host, [&] { BellOf(host, 1).CmdRing(1); });
    On(guest, [&] {
        BellOf(guest, 2).CmdRing(2);
        BellOf(guest, 2).CmdRing(3);
        BellOf(guest, 0).CmdAnyoneRing(4);
    });
    // Even on the host the call only queues the ring, so code that sends a command isn't
    // re-entered by its effect. It arrives with the next frame.
    EXPECT_THAT(BellOf(host, 1).rings, IsEmpty());
    lan.RunFrames();
    EXPECT_THAT(BellOf(host, 1).rings, ElementsAre(1));

    Settle();
    for (TestRuntime* device : {&host, &guest}) {
        EXPECT_THAT(BellOf(*device, 0).rings, ElementsAre(4));
        EXPECT_THAT(BellOf(*device, 1).rings, ElementsAre(1));
        EXPECT_THAT(BellOf(*device, 2).rings, ElementsAre(2, 3));
    }
}

TEST_P(SessionTest, DropsWhatFailsItsCheck) {
    // The guest sends the bad tone unhindered; the host refuses it on arrival and logs the
    // warning.
    On(guest, [&] { BellOf(guest, 2).CmdRing(-1); });
    // The server's own write isn't checked. The guest checks what it receives, keeps 0 and warns
    // once.
    On(host, [&] { BellOf(host, 0).time = -1; });
    Settle();
    EXPECT_THAT(BellOf(host, 2).rings, IsEmpty());
    EXPECT_THAT(host.TakeLog(Log::Level::Warning), ElementsAre(HasSubstr("CmdRing")));
    EXPECT_EQ(BellOf(guest, 0).time, 0);
    EXPECT_EQ(guest.TakeLog(Log::Level::Warning).size(), 1u);
}

TEST_P(SessionTest, RefusesOperationsFromTheWrongSide) {
    const auto forge = [](Runtime& device, BehaviourAddress target, const RemoteOperation& operation) {
        // Goes straight to the session, past the checks made on a normal call. The byte 2 is the
        // tone 1 in its folded form.
        On(device, [&] { NetworkManager::CurrentSession()->SendOperation(target, operation, Bytes{2}); });
    };
    // Two room players, the tower, then the host's player.
    constexpr BehaviourAddress kHostsBell{4, 1};
    // The plain call is stopped on the guest itself. Of the forged ones, the host refuses the
    // command for lack of ownership and the RPC because only the server may send those.
    On(guest, [&] { BellOf(guest, 1).CmdRing(1); });
    forge(guest, kHostsBell, BellOf(guest, 1).CmdRing);
    forge(guest, kHostsBell, BellOf(guest, 1).RpcRing);
    Settle();

    EXPECT_THAT(BellOf(host, 1).rings, IsEmpty());
    EXPECT_THAT(guest.TakeLog(Log::Level::Warning), ElementsAre(HasSubstr("does not own")));
    EXPECT_THAT(host.TakeLog(Log::Level::Warning), ElementsAre(HasSubstr("does not own")));
    EXPECT_THAT(host.TakeLog(Log::Level::Error), ElementsAre("RPC RpcRing called on server."));
}

TEST_P(SessionTest, SynchronisesFieldsFromTheServerOnly) {
    On(host, [&] {
        BellOf(host, 0).time = 5;
        EXPECT_THAT(BellOf(host, 0).changes, ElementsAre(std::pair(0, 5)));
        // Both writes fall before the next send, so the guest sees a single change from 0 to 6,
        // while the host's callback has run at once for the first.
        BellOf(host, 0).time += 1;
    });
    // A guest's write stays on its own copy, even on the player it owns.
    On(guest, [&] { BellOf(guest, 2).score = 9; });
    Settle();
    EXPECT_THAT(BellOf(guest, 0).changes, ElementsAre(std::pair(0, 6)));
    EXPECT_EQ(BellOf(host, 2).score, 0);
}

TEST_P(SessionTest, SpawnsAndDestroysOnBothDevices) {
    On(host, [] {
        // The callback sets the score before the object is announced, so the copy is made with 7.
        // The RPC sent right after the spawn must wait until that copy has started.
        NetworkManager::Spawn("Handbell", {1, 2}, [](Object& object) { object.Get<Bell>()->score = 7; })
            .Get<Bell>()
            ->RpcRing(1);
    });
    Settle();
    // Index 3 follows the tower's bell and those of the two players.
    const Bell& copy = BellOf(guest, 3);
    EXPECT_EQ(copy.Position(), (Vec2{1, 2}));
    EXPECT_EQ(copy.score, 7);
    EXPECT_THAT(copy.rings, ElementsAre(1));
    EXPECT_FALSE(copy.heardBeforeStart);

    On(host, [&] { BellOf(host, 3).Owner().Destroy(); });
    Settle();
    EXPECT_EQ(CountBells(guest), 3u);
}

TEST_P(SessionTest, AGuestMakesOnlyNetworkedResourcesInsideThePlayArea) {
    On(host, [] {
        NetworkManager::Spawn("Page", {});
        NetworkManager::Spawn("Handbell", {99, 0});
    });
    // Counted before the spawns arrive; each of the two refused ones costs a warning and adds no
    // object.
    const std::size_t before = On(guest, RootObjects).size();
    Settle();
    EXPECT_EQ(On(guest, RootObjects).size(), before);
    EXPECT_EQ(guest.TakeLog(Log::Level::Warning).size(), 2u);
}

TEST_P(SessionTest, AGuestMissesNothingThatFollowsASceneChange) {
    // Reloads the level already being played, so old and new objects look alike and only the
    // session can tell them apart.
    On(host, [] { NetworkManager::Singleton()->ServerChangeScene(Scenes::Active().path); });
    lan.RunFrames();
    On(host, [&] { BellOf(host, 0).RpcRing(8); });
    On(guest, [&] {
        // While the guest has its three bells it rings one of them. The host must drop this
        // command without a warning, as it is no fault of the guest.
        if (CountBells(guest) == 3) BellOf(guest, 2).CmdRing(1);
    });
    Settle();
    EXPECT_THAT(BellOf(guest, 0).rings, ElementsAre(8));
    EXPECT_THAT(BellOf(host, 2).rings, IsEmpty());
    EXPECT_EQ(On(guest, FindAll<PlayerScore>).at(1)->index, 1);
    EXPECT_THAT(host.TakeLog(Log::Level::Warning), IsEmpty());
}

TEST_P(SessionTest, AllThatAFrameSendsIsOnePacketAndRepeatsAreOneByte) {
    const auto ringAll = [&] {
        On(host, [&] {
            for (int tone = 0; tone < 20; ++tone) BellOf(host, 0).RpcRing(tone);
        });
        lan.RunFrames();
    };
    // The first round makes both ends remember the 20 messages. In the second each of them shrinks
    // to one byte, giving 20 bytes in one packet.
    ringAll();
    const MemoryNetwork::Traffic before = lan.network.Sent();
    ringAll();
    EXPECT_EQ(lan.network.Sent().packets - before.packets, 1u);
    EXPECT_EQ(lan.network.Sent().bytes - before.bytes, 20u);
}

TEST_P(SessionTest, TheServersCopyOfAGuestPassesThroughEveryCellEvenAfterAStall) {
    Object& walker = BellOf(guest, 2).Owner();
    const Object& copy = BellOf(host, 2).Owner();
    const auto cellOf = [](const Object& object) {
        return std::pair(std::floor(object.Position().x), std::floor(object.Position().y));
    };
    std::set<std::pair<float, float>> walked, seen;

    // A staircase at the speed item's pace, of which the host hears nothing until the end.
    for (int step = 0; step < 12; ++step) {
        const Vec2 target = walker.Position() + (step % 2 == 0 ? Vec2{1, 0} : Vec2{0, 1});
        while (walker.Position() != target) {
            // MoveTowards stops exactly on the target, which lets the loop compare positions for
            // equality.
            On(guest, [&] { walker.SetPosition(MoveTowards(walker.Position(), target, 0.06f)); });
            guest.RunFrames();
            walked.insert(cellOf(walker));
        }
    }
    guest.RunFrames();
    // Delivers the whole walk at once, after which the host has to replay it instead of jumping to
    // its end.
    lan.network.Advance(1);
    for (int frame = 0; frame < 40; ++frame) {
        seen.insert(cellOf(copy));
        host.Step(0.05f);
    }
    // Twelve steps pass through 13 cells. A copy that cut a corner would miss one or enter one
    // that was never walked.
    EXPECT_EQ(seen, walked);
    EXPECT_EQ(copy.Position(), walker.Position());
}

TEST_P(SessionTest, ACopyMovesEvenlyAndJumpsWhereItsOriginalJumps) {
    Object& walker = BellOf(host, 1).Owner();
    const Object& copy = BellOf(guest, 1).Owner();
    for (int frame = 0; frame < 200; ++frame) {
        const float before = copy.Position().x;
        On(host, [&] { walker.SetPosition(walker.Position() + Vec2{0.035f, 0}); });
        lan.RunFrames();
        // The first frames are left out, as the copy trails its original and needs time to get up
        // to speed.
        if (frame <= 30) continue;
        ASSERT_NEAR(copy.Position().x - before, 0.035f, 0.002f) << frame;
    }
    On(host, [&] { walker.SetPosition({-5, -5}); });
    // Stops at the first frame in which the copy has left its row; by then it must be at the
    // target, with no point in between.
    lan.RunUntil(guest, [&] { return copy.Position().y != 0.5f; });
    EXPECT_EQ(copy.Position(), (Vec2{-5, -5}));
}

TEST_P(SessionTest, EitherDeviceLeavingALevelTakesBothHome) {
    // Without delay the host leaves, with delay the guest, so the two runs cover both sides.
    On(GetParam() == 0 ? host : guest, [] { NetworkManagerKorvel::Instance().EndSession(); });
    Settle();
    for (TestRuntime* device : {&host, &guest}) {
        EXPECT_EQ(SceneOf(*device), "Menu");
        EXPECT_EQ(On(*device, RootObjects).size(), 1u);
        EXPECT_EQ(On(*device, NetworkManagerKorvel::Existing)->numberPlayer, 0);
    }
    EXPECT_EQ(lan.network.OpenSockets(), 0u);
    // A new game can start from the state that leaving has left behind.
    lan.PlayTogether("level_1");
}

TEST(Session, ASoloLevelOpensNoSocket) {
    TestLan lan(Install);
    lan.PlayAlone("level_1");
    On(lan.host, [&] { BellOf(lan.host, 1).CmdRing(1); });
    lan.RunFrames();
    EXPECT_THAT(BellOf(lan.host, 1).rings, ElementsAre(1));
    EXPECT_EQ(On(lan.host, NetworkManagerKorvel::Existing)->GetNumberRoomSlots(), 0);
    EXPECT_EQ(lan.network.OpenSockets(), 0u);

    // The scene is registered as level_1, so the capital letter makes this an unknown level. The
    // ring is still there afterwards, which shows that the old level wasn't reloaded.
    On(lan.host, [] { NetworkManagerKorvel::Instance().NextLevel("Level_1"); });
    lan.RunFrames();
    EXPECT_EQ(lan.host.TakeLog(Log::Level::Error).size(), 1u);
    EXPECT_THAT(BellOf(lan.host, 1).rings, ElementsAre(1));
}

TEST(Session, AThirdDeviceIsTurnedAway) {
    TestLan lan(Install);
    lan.MeetInRoom();
    TestRuntime& third = lan.AddDevice();
    On(third, [] { NetworkManager::Singleton()->StartClient(HostUri()); });
    lan.Run(0.1f);
    EXPECT_FALSE(On(third, NetworkManager::ClientActive));
    EXPECT_EQ(SceneOf(third), "Menu");
    // The host and the first guest keep their slots.
    EXPECT_EQ(On(lan.host, NetworkManagerKorvel::Existing)->GetNumberRoomSlots(), 2);
}

TEST(Session, FieldsHaveTheirFixedLayout) {
    TestLan lan(Install);
    lan.PlayTogether("level_1");
    // The fields are written directly below, so the host's runtime has to be current throughout.
    const Runtime::Scope scope(lan.host);
    const auto written = [](const NetworkBehaviour& behaviour, auto write) {
        Bytes bytes;
        Writer writer(bytes);
        (behaviour.*write)(writer);
        return bytes;
    };

    Bell& bell = BellOf(lan.host, 0);
    bell.score = 150;
    // Only the changed score is sent, not time. Its 150 takes the bytes 241 and 60.
    EXPECT_EQ(written(bell, &NetworkBehaviour::WriteDelta), (Bytes{0, 2, 241, 60}));

    auto& player = *WLanKorvel::NetworkRoomPlayerKorvel::InSlot(1);
    player.indexSkin = 3;
    // The skin 3 is written as 6 in both forms, but state and delta differ in layout.
    EXPECT_EQ(written(player, &NetworkBehaviour::WriteState), (Bytes{0, 2, 6, 1, 0}));
    EXPECT_EQ(written(player, &NetworkBehaviour::WriteDelta), (Bytes{0, 1, 0, 1, 6}));
}

}  // namespace
}  // namespace frostrow
