#include "engine/scene/main_thread_queue.h"

#include "engine/scene/log.h"

namespace frostrow {

void MainThreadQueue::Enqueue(std::function<void()> action) {
    const std::lock_guard lock(mutex);
    waiting.push_back(std::move(action));
}

void MainThreadQueue::Run(Phase phase) {
    if (phase != Phase::Input) return;
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard lock(mutex);
        due.swap(waiting);
    }
    for (const auto& action : due) Log::Guard("queued action", action);
}

}  // namespace frostrow
