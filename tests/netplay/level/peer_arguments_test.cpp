/*
 * Hands remote operations hand-written arguments as though the other device had sent them, and
 * checks which ones run and which are refused. Runs looks the operation up among those its
 * receiver lists, serialises the arguments and runs it straight from the bytes. Tests first bring
 * both devices into a level or a room, since the receivers exist only after that, and call
 * UseGuest to turn from the host's side to the guest's. The last test goes the other way and
 * checks the bytes a room player writes.
 */
#include <gmock/gmock.h>

#include "netplay/actors/fruits_wlan.h"
#include "netplay/hud/ui_fruit_level.h"
#include "netplay/session/network_room_player_korvel.h"
#include "support/networked_level.h"

namespace frostrow {
namespace {

using namespace std::string_literals;
using PeerArguments = NetworkedLevelTest;

// Hands an operation to its receiver as if the other device had sent it, and tells whether it ran.
template <class... Args>
bool Runs(const NetworkBehaviour& target, std::string_view className, std::string_view name,
          const Args&... args) {
    // Kept in a local because found is an iterator into it and is still used after the payload has
    // been written.
    const auto operations = target.Operations();
    const auto found = std::ranges::find(operations, OperationId(className, name), &RemoteOperation::id);
    // A missing operation throws instead of returning false, because a misspelt name would
    // otherwise satisfy every EXPECT_FALSE.
    if (found == operations.end()) throw std::runtime_error(fmt::format("{} has no {}", className, name));

    Bytes payload;
    // The fold writes the arguments from left to right, each by its C++ type, so callers must pass
    // the types the operation reads: "win"s and 1.0f, not "win" and 1.
    Writer writer(payload);
    (writer.Write(args), ...);
    Reader reader(payload);
    return (*found)->Run(reader, Origin::Peer);
}

TEST_F(PeerArguments, TheHostRefusesCommandsThatNoHonestGuestSends) {
    PlayTogether("#1..2#");
    const auto base = [](auto... args) { return Runs(Partner(), "WLanKorvel.PlayerBaseWlan", args...); };
    const auto own = [](auto... args) {
        return Runs(Partner(), "WLanKorvel.CharacterMovementWLan", args...);
    };

    // The two calls after this one each change a single argument of it, first the name and then
    // the last number, so a refusal points to that argument.
    EXPECT_TRUE(base("CmdSetAnimation", "win"s, true, 1.0f));
    EXPECT_FALSE(base("CmdSetAnimation", "moonwalk"s, true, 1.0f));
    EXPECT_FALSE(base("CmdSetAnimation", "win"s, true, 1e30f));
    EXPECT_FALSE(base("CmdChangeSpeed", 60.0f, false));

    EXPECT_TRUE(own("CmdIce", 3, 4.5f, 0.5f));
    EXPECT_FALSE(own("CmdIce", 4, 3.5f, 1.5f));
    EXPECT_FALSE(own("CmdIce", 0, 3.25f, 1.5f));
    EXPECT_FALSE(own("CmdChangeMovePoint1", 900.5f, 0.5f));
    EXPECT_FALSE(own("CmdTriggerStar", 3));

    EXPECT_TRUE(own("CmdChangeNameLevelAndMode", "level_2"s, 2));
    // The first pair fixes the element type as string and int, to which the others convert. It
    // differs from the accepted call only in its mode, and the last pair only in its folder.
    for (const auto& [name, mode] :
         {std::pair{"level_2"s, 1}, {"level_81", 2}, {"Boot", 0}, {"Scenes/level_2", 2}}) {
        EXPECT_FALSE(own("CmdChangeNameLevelAndMode", name, mode)) << name;
    }
}

TEST_F(PeerArguments, TheGuestRefusesCallsThatNoHonestHostSends) {
    PlayTogether("#1.o.2#", {FruitKind::Cherry});
    UseGuest();
    const auto level = [](auto... args) { return Runs(Level(), "WLanKorvel.LevelManagerOfLevel", args...); };
    // Looked up after UseGuest, so that it is the guest's cherry, and dereferenced at once, so the
    // level above must contain one.
    const auto& cherry = *Find<WLanKorvel::CherryWLan>();

    EXPECT_TRUE(level("RpcaddScore1", 8, 1));
    EXPECT_FALSE(level("RpcaddScore1", 8, 2));
    EXPECT_FALSE(level("RpcGetStar", -1));
    EXPECT_FALSE(level("RpcSetStarClient", 1, 1, 500));
    EXPECT_FALSE(level("RpcSetCoin", -60));
    EXPECT_FALSE(level("RpcCreateIce", -40.5f, 0.5f, 1));
    EXPECT_FALSE(Runs(*Find<UIFruitLevel>(), "UIFruitLevel", "RpcSetFruit", 1));
    EXPECT_FALSE(Runs(cherry, "WLanKorvel.FruitBaseWLan", "RpcSetAnimation", "moonwalk"s, true, 1.0f));
    EXPECT_FALSE(Runs(cherry, "WLanKorvel.CherryWLan", "RpcChangeTransform", 2.5f, 77.5f));
}

TEST_F(PeerArguments, AVersusGuestRefusesScoresAndRowsThatNoHonestHostSends) {
    PlayVersus("#1...2#");
    UseGuest();
    const auto map = [](auto... args) { return Runs(Map(), WLanKorvel::LevelManagerWLan::kClass, args...); };
    EXPECT_TRUE(map("RpcaddScore1", 30, 1));
    EXPECT_FALSE(map("RpcaddScore1", 30, 2));
    EXPECT_FALSE(map("RpcaddScore1", -30, 0));
    EXPECT_FALSE(map("RpcDestroyIce", 2.5f, 90.5f, 1));
    // Without arguments the fold writes nothing, and the operation has to run from an empty
    // payload.
    EXPECT_TRUE(map("RpcSetCheckEndFruit"));
}

TEST_F(PeerArguments, RoomPlayersTakeOnlyWhatAnHonestPeerSends) {
    using WLanKorvel::NetworkRoomPlayerKorvel;
    static constexpr std::string_view kRoomPlayer = NetworkRoomPlayerKorvel::kClass;
    lan.MeetInRoom();
    // One byte over the limit, so the refusals below test the limit itself.
    const std::string tooLong(WLanKorvel::kMaxNameBytes + 1, 'a');

    const NetworkRoomPlayerKorvel& guest = *NetworkRoomPlayerKorvel::InSlot(1);
    EXPECT_TRUE(Runs(guest, kRoomPlayer, "CmdSetIndexSkin", 3, "Ann"s));
    EXPECT_FALSE(Runs(guest, kRoomPlayer, "CmdSetIndexSkin", 3, "Ann\nBob"s));
    EXPECT_FALSE(Runs(guest, kRoomPlayer, "CmdSetIndexSkin", 3, tooLong));
    EXPECT_TRUE(Runs(guest, kRoomPlayer, "CmdCheckReadly", true));

    UseGuest();
    const NetworkRoomPlayerKorvel& host = *NetworkRoomPlayerKorvel::InSlot(0);
    const auto scene = [&host](const std::string& path) {
        return Runs(host, kRoomPlayer, "RpcScenePlay", path);
    };
    EXPECT_TRUE(scene("Scenes/level_2"));
    // The bare "level_2" is refused here although CmdChangeNameLevelAndMode takes it: this call
    // wants the folder, that one refuses it.
    for (const std::string path :
         {"Scenes/Boot", "Scenes/Menu", "Scenes/level_0", "Scenes/level_81", "level_2", ""}) {
        EXPECT_FALSE(scene(path)) << path;
    }
    EXPECT_TRUE(Runs(host, kRoomPlayer, "RpcChangeNameMap", "Level 2"s));
    EXPECT_FALSE(Runs(host, kRoomPlayer, "RpcChangeNameMap", tooLong));
    // 2 is the highest mode taken; 3 and -1 lie just outside the range at either end.
    EXPECT_TRUE(Runs(host, kRoomPlayer, "RpcViewModePlay", 2));
    EXPECT_FALSE(Runs(host, kRoomPlayer, "RpcViewModePlay", 3));
    EXPECT_FALSE(Runs(host, kRoomPlayer, "RpcViewModePlay", -1));
}

TEST_F(PeerArguments, ARoomPlayerTravelsAsTheProtocolSays) {
    using WLanKorvel::NetworkRoomPlayerKorvel;
    lan.MeetInRoom();
    NetworkRoomPlayerKorvel& guest = *NetworkRoomPlayerKorvel::InSlot(1);
    // The fields are set after the meeting, so the bytes do not depend on what the room gave them.
    guest.readyToBegin.SetLocally(false);
    guest.indexSkin.SetLocally(3);
    guest.namePlayer.SetLocally("");
    Bytes state;
    Writer writer(state);
    guest.WriteState(writer);
    // The skin 3 appears as 6, because numbers are zigzagged: a value n that is not negative is
    // sent as 2 * n.
    EXPECT_THAT(state, testing::ElementsAre(0, 2, 6, 1, 0));
}

}  // namespace
}  // namespace frostrow
