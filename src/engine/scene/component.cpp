/*
 * Connects a component to the services of its runtime: enabling and removal go to the World, timed
 * work to the Scheduler. Handles from StartSequence are kept so that StopSequences can end them
 * all.
 */
#include "engine/scene/component.h"

#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace frostrow {
namespace {

// Both parameters are taken by value, so the coroutine still holds the action after the wait.
Sequence Delayed(float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

}  // namespace

Component::Component() = default;

Component::~Component() = default;

Vec2 Component::Position() const { return owner->Position(); }

void Component::SetPosition(Vec2 position) { owner->SetPosition(position); }

void Component::SetEnabled(bool value) {
    // Without an owner only the flag is stored.
    if (std::exchange(enabled, value) != value && owner) Static<World>().Refresh({this});
}

void Component::Remove() { Static<World>().Doom(*this); }

SequenceHandle Component::StartSequence(Sequence sequence) {
    if (!owner->IsActiveInHierarchy()) {
        Log::Warning("{} is switched off and cannot start a sequence", owner->name);
        return {};
    }
    // A stop during the first steps cannot reach this sequence, whose handle is not listed yet.
    // The changed count reveals it: 3 before and 4 after means stop.
    const unsigned era = sequenceEra;
    SequenceHandle handle = Static<Scheduler>().Start(*this, owner->name, std::move(sequence));
    // Its first steps may have switched the object off.
    if (era != sequenceEra) handle.Stop();

    // Finished handles are cleared out here, so the list does not grow with every start.
    std::erase_if(sequences, [](const SequenceHandle& old) { return !old.IsRunning(); });
    sequences.push_back(handle);
    return handle;
}

SequenceHandle Component::After(float seconds, std::function<void()> action) {
    return StartSequence(Delayed(seconds, std::move(action)));
}

void Component::StopSequences() {
    ++sequenceEra;
    for (SequenceHandle& sequence : sequences) sequence.Stop();
    sequences.clear();
}

SequenceHandle Component::Invoke(float seconds, std::function<void()> action) {
    // Its handle is not listed, so StopSequences leaves it running.
    return Static<Scheduler>().Start(*this, owner->name, Delayed(seconds, std::move(action)));
}

void Component::UponDisable(std::function<void()> action) { undoSteps.push_back(std::move(action)); }

}  // namespace frostrow
