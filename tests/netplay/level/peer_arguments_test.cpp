#include "netplay/actors/fruits_wlan.h"
#include "netplay/hud/ui_fruit_level.h"
#include "support/networked_level.h"

namespace frostrow {
namespace {

using namespace std::string_literals;
using PeerArguments = NetworkedLevelTest;

// Hands an operation to its receiver as if the other device had sent it, and tells whether it ran.
template <class... Args>
bool Runs(const NetworkBehaviour& target, std::string_view className, std::string_view name,
          const Args&... args) {
    const auto operations = target.Operations();
    const auto found = std::ranges::find(operations, OperationId(className, name), &RemoteOperation::id);
    if (found == operations.end()) throw std::runtime_error(fmt::format("{} has no {}", className, name));

    Bytes payload;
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
    for (const auto& [name, mode] :
         {std::pair{"level_2"s, 1}, {"level_81", 2}, {"Boot", 0}, {"Scenes/level_2", 2}}) {
        EXPECT_FALSE(own("CmdChangeNameLevelAndMode", name, mode)) << name;
    }
}

TEST_F(PeerArguments, TheGuestRefusesCallsThatNoHonestHostSends) {
    PlayTogether("#1.o.2#", {FruitKind::Cherry});
    UseGuest();
    const auto level = [](auto... args) { return Runs(Level(), "WLanKorvel.LevelManagerOfLevel", args...); };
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

}  // namespace
}  // namespace frostrow
