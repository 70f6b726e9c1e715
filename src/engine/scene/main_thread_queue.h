#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "engine/scene/runtime.h"

namespace frostrow {

// Runs the actions handed to it, in order, at the start of the next frame. Reach it with
// Static<MainThreadQueue>() on the main thread; Enqueue may then be called from any.
class MainThreadQueue final : public System {
public:
    void Enqueue(std::function<void()> action);

    void Run(Phase phase) override;

private:
    std::mutex mutex;
    std::vector<std::function<void()>> waiting;
};

}  // namespace frostrow
