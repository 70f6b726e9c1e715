/*
 * Keeps a list of started sequences and resumes each live one at most once a frame. Starting one
 * runs it at once to its first wait, and Run carries it on from there. It leaves the list after it
 * has ended, been stopped or lost its owner.
 */
#include "engine/scene/scheduler.h"

#include "engine/scene/log.h"
#include "engine/scene/time.h"

namespace frostrow {

SequenceHandle Scheduler::Start(const Trackable& owner, std::string ownerName, Sequence sequence) {
    const auto task = std::make_shared<Task>(Task{owner, std::move(ownerName), std::move(sequence)});
    tasks.push_back(task);
    Advance(*task);
    // The pointer aims at the flag but shares the task's count, so a handle expires with its task.
    return SequenceHandle(std::shared_ptr<bool>(task, &task->running));
}

void Scheduler::Run(Phase phase) {
    if (phase != Phase::Sequences) return;
    const std::uint64_t frame = Time::Frame();
    // Goes by index because a resumed sequence may start another, which can move the vector's
    // storage.
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        Task& task = *tasks[i];
        if (task.running && task.owner && task.lastFrame != frame) Advance(task);
    }
    // Only here is no sequence on the stack, so only here may one be destroyed.
    std::erase_if(tasks, [](const auto& task) { return !task->running || !task->owner; });
}

void Scheduler::Advance(Task& task) {
    task.lastFrame = Time::Frame();
    // Starts out false so that a sequence that throws is not taken for one that still waits.
    bool waiting = false;
    Log::Guard(task.ownerName, [&] { waiting = task.sequence.Advance(); });
    if (!waiting) task.running = false;
}

}  // namespace frostrow
