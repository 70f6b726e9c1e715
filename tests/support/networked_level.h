#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/ui_manager.h"
#include "engine/ports/input_event.h"
#include "engine/ui/button.h"
#include "netplay/actors/character_movement_wlan.h"
#include "netplay/level/level_manager_of_level.h"
#include "netplay/level/level_manager_wlan.h"
#include "play/rules/level_data.h"
#include "support/equipped_runtime.h"
#include "support/test_lan.h"

namespace frostrow {

// The fixture of tests that play a drawn maze (drawn_level.h) as a campaign level, on one device or two.
// The host is the current runtime until UseGuest. The home screen and the room are empty scenes.
class NetworkedLevelTest : public testing::Test {
protected:
    using Player = WLanKorvel::CharacterMovementWLan;

    explicit NetworkedLevelTest(double delaySeconds = 0);

    // Both return as the level begins, while its opening wipe still covers the screen.
    void PlayAlone(std::string_view drawing, const std::vector<FruitKind>& fruits = {},
                   std::string_view settings = "");
    void PlayTogether(std::string_view drawing, const std::vector<FruitKind>& fruits = {},
                      std::string_view settings = "");
    // The drawing stands in for the versus map "Map1". Again from the room, if both are there.
    void PlayVersus(std::string_view drawing, const std::vector<FruitKind>& fruits = {});

    void UseHost() { current.emplace(lan.host); }
    void UseGuest() { current.emplace(lan.guest); }
    // Of the current device.
    TestPorts& Ports() { return ports[&Runtime::Current() == &lan.host ? 0 : 1]; }

    void Run(float seconds) { lan.Run(seconds); }
    // Throws if the condition does not come true within 30 s.
    void RunUntil(const std::function<bool()>& condition) { lan.RunUntil(Runtime::Current(), condition); }
    void WaitForScene(std::string_view scene);
    void WaitForPage(std::string_view page);

    // These act on the current device, and return when they are done.
    void Walk(Direction direction, int cells = 1);
    // Builds or breaks the row ahead. A broken one still blocks for a second.
    void UseIce(Direction direction);
    void Press(KeyCode key);
    // Waits until the button of that name is pressable.
    void Tap(std::string_view name);

    // Touches the current device's player with something deadly.
    void Strike();

    // The button of that name if a finger could press it now, else null.
    static Button* Pressable(std::string_view name);
    static Player& Me();
    static Player& Partner();
    static WLanKorvel::LevelManagerOfLevel& Level() { return WLanKorvel::LevelManagerOfLevel::Instance(); }
    static WLanKorvel::LevelManagerWLan& Map() { return WLanKorvel::LevelManagerWLan::Instance(); }
    // The cells that hold a block, from the bottom row up and from left to right.
    static std::vector<Vec2> IceCells();

    // The level that the drawing stands in for.
    int levelNumber = 1;

private:
    std::string Draw(std::string_view drawing, const std::vector<FruitKind>& fruits,
                     std::string_view settings);

    std::deque<TestPorts> ports;

protected:
    TestLan lan;

private:
    std::optional<Runtime::Scope> current;
};

}  // namespace frostrow
