#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace frostrow {

// Holds a port's answers back until it is next polled.
class Answers {
public:
    void Later(std::function<void()> answer) { waiting.push_back(std::move(answer)); }

    // An answer that is added meanwhile waits for the next call.
    void Deliver() {
        for (const auto& answer : std::exchange(waiting, {})) answer();
    }

private:
    std::vector<std::function<void()>> waiting;
};

}  // namespace frostrow
