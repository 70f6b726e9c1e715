/*
 * Gathers the runtime's log lines through a tap set in the constructor, hands them to tests by
 * level, and turns error lines that are still there at the end into test failures.
 */
#include "support/test_runtime.h"

#include "engine/ports/assets.h"

namespace frostrow {

TestRuntime::TestRuntime(std::uint64_t seed) : Runtime(seed) {
    const Scope scope(*this);
    Provide<Assets>(std::make_shared<Assets>("assets"));
    Log::SetConsole(nullptr);
    Log::SetTap([this](Log::Level level, std::string_view text) { lines.emplace_back(level, text); });
}

TestRuntime::~TestRuntime() {
    const Scope scope(*this);
    for (const std::string& error : TakeLog(Log::Level::Error))
        ADD_FAILURE() << "Unexpected error: " << error;
    // The first tap appends to `lines`, which is destroyed before the base class shuts down, so
    // from here on an error fails the test directly.
    Log::SetTap([](Log::Level, std::string_view text) { ADD_FAILURE() << "Error while quitting: " << text; },
                Log::Level::Error);
}

void TestRuntime::RunFrames(int frames) {
    for (int frame = 0; frame < frames; ++frame) Step(kFrame);
}

// Rounds to the nearest frame, so that a quotient just below a whole number does not lose one.
void TestRuntime::Run(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / kFrame))); }

std::vector<std::string> TestRuntime::TakeLog(Log::Level level) {
    std::vector<std::string> taken;
    for (const auto& [lineLevel, text] : lines) {
        if (lineLevel == level) taken.push_back(text);
    }
    std::erase_if(lines, [level](const auto& line) { return line.first == level; });
    return taken;
}

}  // namespace frostrow
