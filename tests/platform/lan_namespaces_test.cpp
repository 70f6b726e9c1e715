#include <cstdlib>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "support/lossy_lan.h"
#include "support/temp_folder.h"

namespace frostrow {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::json;

constexpr int kLossPercent = 5;
constexpr int kHost = 0;
constexpr int kGuest = 1;
// Of the drive's clock, on which the home screen has nothing to give yet.
constexpr int kFirstDay = 15;

bool HasButton(const Json& state, const std::string& name) {
    return std::ranges::any_of(state.at("buttons"),
                               [&](const Json& button) { return button.at("name") == name; });
}

// Two real games, each in a network namespace of its own, find each other by broadcast over a lossy link
// and win a campaign level together, by the pages and keys alone. Without namespaces it cannot run, except
// in CI, where it must.
class LanNamespacesTest : public testing::Test {
protected:
    void SetUp() override {
        try {
            lan.emplace(kLossPercent);
        } catch (const NamespacesUnavailable& why) {
            if (std::getenv("CI")) FAIL() << why.what();
            GTEST_SKIP() << why.what();
        }
        for (const std::string side : {"host", "guest"}) {
            devices.push_back(
                std::make_unique<DriveProcess>(lan->Namespace(std::ssize(devices)), folder / side));
            for (const char* flag : {"IsTutorial", "tutorialPlayGame", "FirstPlayLevel"})
                devices.back()->Ask(fmt::format("set {} int 1", flag), 10s);
            devices.back()->Ask(fmt::format("set FirstDayOff int {}", kFirstDay), 10s);
        }
    }

    void TearDown() override {
        if (!HasFailure()) return;
        for (std::size_t side = 0; side < devices.size(); ++side) {
            const std::string name = side == kHost ? "host" : "guest";
            std::stringstream errors;
            errors << std::ifstream(folder / name / "errors.txt").rdbuf();
            ADD_FAILURE() << "The " << name << " was at " << state[side].dump() << "\nand wrote:\n"
                          << errors.str();
        }
    }

    DriveProcess& Device(int side) { return *devices.at(static_cast<std::size_t>(side)); }

    // Both devices play on for that long, each in real time.
    void Step(double seconds) {
        for (auto& device : devices) device->Send(fmt::format("step {}", seconds));
        for (auto& device : devices) device->Await(60s);
        for (std::size_t side = 0; side < devices.size(); ++side)
            state[side] = devices[side]->Ask("state", 10s);
    }

    void Until(const std::string& what, const std::function<bool()>& done, int seconds = 60) {
        for (int half = 0; !done(); ++half) {
            if (half == 2 * seconds) throw std::runtime_error("waited in vain for " + what);
            Step(0.5);
        }
    }

    // A button may still be on its way.
    void Tap(int side, const std::string& name) {
        Until(name, [&] {
            Device(side).Send("tap " + name);
            return Device(side).Await(10s).value("ok", false);
        });
    }

    bool At(int side, std::string_view scene) const { return state[side].value("scene", "") == scene; }
    bool OnPage(int side, std::string_view page) const { return state[side].value("page", "") == page; }

    TempFolder folder;
    std::optional<LossyLan> lan;
    std::vector<std::unique_ptr<DriveProcess>> devices;
    Json state[2] = {Json::object(), Json::object()};
};

TEST_F(LanNamespacesTest, TwoDevicesFindEachOtherAndWinALevelTogether) {
    Until("the home screens", [&] { return At(kHost, "Menu") && At(kGuest, "Menu"); });
    Tap(kHost, "UIMenuController.PVPClick");
    Until("the host's browser", [&] { return OnPage(kHost, "RoomPanel"); });
    Tap(kHost, "RoomPanel.btnCreateRoom");
    Until("the room", [&] { return At(kHost, "Room"); });
    std::string room;
    for (const Json& text : state[kHost].at("texts")) {
        if (text.get<std::string>().starts_with("ID: ")) room = text.get<std::string>().substr(4);
    }
    ASSERT_EQ(room.size(), 6u) << state[kHost].dump();

    // A lost request or reply means another search.
    Tap(kGuest, "UIMenuController.PVPClick");
    Until("the guest's browser", [&] { return OnPage(kGuest, "RoomPanel"); });
    for (int search = 0; !HasButton(state[kGuest], "RoomPanel.IteamClick:" + room); ++search) {
        ASSERT_LT(search, 20) << "the room was never found";
        Step(2);
        if (!HasButton(state[kGuest], "RoomPanel.IteamClick:" + room))
            Tap(kGuest, "RoomPanel.ReloadListRoom");
    }
    Tap(kGuest, "RoomPanel.IteamClick:" + room);
    Tap(kGuest, "RoomPanel.JoinClick");
    Until("the guest in the room", [&] { return At(kGuest, "Room"); });

    for (const char* button : {"UILobbyController.btnSelectMode", "UILobbyController.ChangeMode:2",
                               "UILobbyController.ChangeMapOrLevel", "SelectLevel.ButtonClick:1"}) {
        Tap(kHost, button);
    }
    Tap(kGuest, "UILobbyController.ReadyGame");
    Tap(kHost, "UILobbyController.StartGame");
    Until("the level", [&] { return At(kHost, "level_1") && At(kGuest, "level_1"); });

    for (auto& device : devices) device->Ask("bot on", 10s);
    Until(
        "the way back to the room", [&] { return At(kHost, "Room") && At(kGuest, "Room"); }, 180);
    EXPECT_EQ(Device(kHost).Ask("get LevelUnlockOff", 10s).at("value"), 2);
}

}  // namespace
}  // namespace frostrow
