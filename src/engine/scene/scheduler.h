#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/runtime.h"
#include "engine/scene/sequence.h"

namespace frostrow {

// Resumes every timed sequence once a frame, in the order in which they were started.
class Scheduler final : public System {
public:
    // Runs the sequence up to its first wait. It is never resumed once its owner is gone.
    SequenceHandle Start(const Trackable& owner, std::string ownerName, Sequence sequence);

    void Run(Phase phase) override;

private:
    struct Task {
        Ref<const Trackable> owner;
        std::string ownerName;
        Sequence sequence;
        std::uint64_t lastFrame = 0;
        bool running = true;
    };

    static void Advance(Task& task);

    std::vector<std::shared_ptr<Task>> tasks;
};

}  // namespace frostrow
