#pragma once

#include <deque>
#include <functional>
#include <string_view>

#include "engine/net/memory_network.h"
#include "support/test_runtime.h"

namespace frostrow {

// Runs `action` with that device current, and gives its result: On(lan.guest, Find<Door>).
template <class Action>
auto On(Runtime& device, Action action) {
    const Runtime::Scope scope(device);
    return action();
}

// Bare devices on one in-memory network, stepped together. No device is current outside On.
//
// `install` adds the test's scenes and resources, among them "Player", to each device. Where it adds
// no "Menu" or "Room" scene or no room player, plain ones are supplied. Every device boots into "Menu".
class TestLan {
public:
    explicit TestLan(std::function<void()> install, double delaySeconds = 0);

    TestRuntime& AddDevice();
    void RunFrames(int frames = 1);
    void Run(float seconds);
    // Throws if the condition, asked with `device` current, does not come true within 30 s.
    void RunUntil(Runtime& device, const std::function<bool()>& condition);

    // The host plays that scene alone, as a campaign level.
    void PlayAlone(std::string_view scene);
    // The host opens a room and the guest enters it.
    void MeetInRoom();
    // By way of the room, both enter that scene: versus for a map, else as a campaign level.
    void PlayTogether(std::string_view scene);
    // The same from the room that both are in.
    void EnterTogether(std::string_view scene);

    MemoryNetwork network;

private:
    std::function<void()> install;
    std::deque<TestRuntime> devices;

public:
    TestRuntime& host = AddDevice();
    TestRuntime& guest = AddDevice();
};

// The address at which device 0 hosts.
Uri HostUri();

}  // namespace frostrow
