#include <fstream>
#include <sstream>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/net/enet_transport.h"
#include "support/forger.h"
#include "support/lossy_lan.h"
#include "support/temp_folder.h"

namespace frostrow {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::json;
using testing::ElementsAre;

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
// in CI as root, where it must.
class LanNamespacesTest : public testing::Test {
protected:
    void SetUp() override {
        try {
            lan.emplace(kLossPercent);
        } catch (const NamespacesUnavailable& why) {
            if (NamespacesMustBeMade()) FAIL() << why.what();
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

    // Both devices play on for that long, each in real time, while the test does `meanwhile` every few ms.
    void Step(double seconds, const std::function<void()>& meanwhile = {}) {
        for (auto& device : devices) device->Send(fmt::format("step {}", seconds));
        if (meanwhile) {
            for (const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
                 std::chrono::steady_clock::now() < end;) {
                meanwhile();
                std::this_thread::sleep_for(5ms);
            }
        }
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

    // The host opens a room from the home screen; its id.
    std::string OpenRoom() {
        Until("the home screens", [&] { return At(kHost, "Menu") && At(kGuest, "Menu"); });
        Tap(kHost, "UIMenuController.PVPClick");
        Until("the host's browser", [&] { return OnPage(kHost, "RoomPanel"); });
        Tap(kHost, "RoomPanel.btnCreateRoom");
        Until("the room", [&] { return At(kHost, "Room"); });
        std::string room;
        for (const Json& text : state[kHost].at("texts")) {
            if (text.get<std::string>().starts_with("ID: ")) room = text.get<std::string>().substr(4);
        }
        if (room.size() != 6) throw std::runtime_error("the room has no id: " + state[kHost].dump());
        return room;
    }

    // The guest's browser lists the room, and the guest picks it. A lost request or reply means another
    // search.
    void FindRoom(const std::string& room) {
        Tap(kGuest, "UIMenuController.PVPClick");
        Until("the guest's browser", [&] { return OnPage(kGuest, "RoomPanel"); });
        for (int search = 0; !HasButton(state[kGuest], "RoomPanel.IteamClick:" + room); ++search) {
            if (search == 20) throw std::runtime_error("the room was never found");
            Step(2);
            if (!HasButton(state[kGuest], "RoomPanel.IteamClick:" + room))
                Tap(kGuest, "RoomPanel.ReloadListRoom");
        }
        Tap(kGuest, "RoomPanel.IteamClick:" + room);
    }

    bool At(int side, std::string_view scene) const { return state[side].value("scene", "") == scene; }
    bool OnPage(int side, std::string_view page) const { return state[side].value("page", "") == page; }

    TempFolder folder;
    std::optional<LossyLan> lan;
    std::vector<std::unique_ptr<DriveProcess>> devices;
    Json state[2] = {Json::object(), Json::object()};
};

TEST_F(LanNamespacesTest, TwoDevicesFindEachOtherAndWinALevelTogether) {
    const std::string room = OpenRoom();
    FindRoom(room);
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

// Requests to join that are never finished keep arriving from the guest's side, as from a device that means
// to shut the room; the guest still gets in at once, and a third device, which finishes its handshake, is
// turned away from the full room.
TEST_F(LanNamespacesTest, ConnectsThatAreNeverFinishedKeepNoGuestOutOfTheRoom) {
    const std::string room = OpenRoom();
    const Endpoint server{LossyLan::Address(kHost), Transport::kDefaultPort};
    Forger forger(lan->Namespace(kGuest), server);
    forger.Burst(100);
    forger.Stream(1);
    FindRoom(room);

    Tap(kGuest, "RoomPanel.JoinClick");
    Until(
        "the guest in the room", [&] { return At(kGuest, "Room"); }, 3);

    std::optional<EnetTransport> third;
    {
        const InNamespace inside(lan->Namespace(kGuest));
        third.emplace(EnetTransport::Settings{.silenceLimit = 2s});
        third->Connect({"frostrow", server.Host(), server.port});
    }
    std::vector<TransportEvent::Kind> heard;
    const auto listen = [&] {
        third->Poll();
        while (const auto event = third->Receive()) heard.push_back(event->kind);
    };
    for (int half = 0; heard.empty() || heard.back() != TransportEvent::Kind::Disconnected; ++half) {
        ASSERT_LT(half, 20) << "the third device was never turned away";
        Step(0.5, listen);
    }
    EXPECT_THAT(heard, ElementsAre(TransportEvent::Kind::Connected, TransportEvent::Kind::Disconnected));
    EXPECT_TRUE(At(kGuest, "Room"));
}

}  // namespace
}  // namespace frostrow
