#pragma once

#include <chrono>
#include <functional>

namespace frostrow {

// Runs `work` in a process of its own, and fails the test when that fails or has not ended within the
// limit, so that an open that waits for ever fails the test and is ended in place of holding it up.
void EndsWithin(std::chrono::seconds limit, const std::function<void()>& work);

}  // namespace frostrow
