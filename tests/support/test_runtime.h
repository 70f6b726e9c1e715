#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/log.h"
#include "engine/scene/runtime.h"

namespace frostrow {

// A bare runtime with the shipped assets, on a clock of 100 frames a second. An error line that the
// test does not take fails it.
class TestRuntime : public Runtime {
public:
    static constexpr float kFrame = 0.01f;

    explicit TestRuntime(std::uint64_t seed = 1);
    ~TestRuntime();

    void RunFrames(int frames = 1);
    void Run(float seconds);
    // The lines of that level since they were last taken.
    std::vector<std::string> TakeLog(Log::Level level);

private:
    std::vector<std::pair<Log::Level, std::string>> lines;
};

// The fixture of tests that need one runtime, current throughout.
class RuntimeTest : public testing::Test {
protected:
    void RunFrames(int frames = 1) { runtime.RunFrames(frames); }
    void Run(float seconds) { runtime.Run(seconds); }
    std::vector<std::string> TakeLog(Log::Level level) { return runtime.TakeLog(level); }

    TestRuntime runtime;

private:
    Runtime::Scope scope{runtime};
};

}  // namespace frostrow
