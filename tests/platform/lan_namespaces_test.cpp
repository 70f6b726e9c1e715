#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "support/lossy_lan.h"
#include "support/temp_folder.h"

namespace frostrow {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::json;

constexpr int kLossPercent = 5;

std::string Scene(DriveProcess& device) { return device.Ask("state", 10s).at("scene"); }

// Two real games, each on its own network, find each other by broadcast over a lossy link, and win a
// campaign level together. Without namespaces it cannot run, except in CI, where it must.
class LanNamespacesTest : public testing::Test {
protected:
    void SetUp() override {
        try {
            lan.emplace(kLossPercent);
        } catch (const NamespacesUnavailable& why) {
            if (std::getenv("CI")) FAIL() << why.what();
            GTEST_SKIP() << why.what();
        }
    }

    void TearDown() override {
        if (HasFailure()) {
            for (const char* side : {"host", "guest"}) {
                std::stringstream errors;
                errors << std::ifstream(folder / side / "errors.txt").rdbuf();
                ADD_FAILURE() << "The " << side << " wrote:\n" << errors.str();
            }
        }
    }

    TempFolder folder;
    std::optional<LossyLan> lan;
};

TEST_F(LanNamespacesTest, TwoDevicesFindEachOtherAndWinALevelTogether) {
    DriveProcess host(lan->Namespace(0), folder / "host");
    DriveProcess guest(lan->Namespace(1), folder / "guest");

    const std::string room = host.Ask("host", 60s).at("room");
    guest.Send("join 60");
    std::optional<Json> joined;
    for (int second = 0; !joined && second < 90; ++second) {
        host.Ask("step 1", 10s);
        joined = guest.Poll();
    }
    ASSERT_TRUE(joined) << "the guest found no room";
    ASSERT_TRUE(joined->value("ok", false)) << joined->dump();
    EXPECT_EQ(joined->at("room"), room);
    EXPECT_EQ(joined->at("host"), "10.231.0.1");

    host.Ask("together level_1", 10s);
    for (DriveProcess* device : {&host, &guest}) device->Ask("bot on", 10s);
    // Both play until the win takes them back to the room.
    bool played = false;
    for (int second = 0; second < 180; ++second) {
        for (DriveProcess* device : {&host, &guest}) device->Send("step 1");
        for (DriveProcess* device : {&host, &guest}) device->Await(10s);
        const std::string scenes[] = {Scene(host), Scene(guest)};
        played = played || scenes[0] == "level_1";
        if (played && scenes[0] == "Room" && scenes[1] == "Room") break;
    }
    ASSERT_TRUE(played);
    EXPECT_EQ(Scene(host), "Room");
    EXPECT_EQ(Scene(guest), "Room");
    EXPECT_EQ(host.Ask("get LevelUnlockOff", 10s).at("value"), 2);
}

}  // namespace
}  // namespace frostrow
