/*
 * Checks whether a coroutine's wait is over and, if so, resumes it. The awaited types leave a
 * time, a condition or an inner sequence in the promise of the waiting coroutine, and Advance
 * reads them from there.
 */
#include "engine/scene/sequence.h"

#include "engine/scene/time.h"

namespace frostrow {

Sequence::~Sequence() {
    if (handle) handle.destroy();
}

bool Sequence::Advance() {
    promise_type& wait = handle.promise();
    if ((wait.unscaled ? Time::UnscaledNow() : Time::Now()) + Time::kTolerance < wait.until) return true;
    if (wait.condition && !(*wait.condition)()) return true;
    // The outer sequence drives the inner one, so only the outermost needs a place in the
    // scheduler.
    if (wait.inner && wait.inner->Advance()) return true;

    // Cleared before the resume, because the coroutine writes its next wait into the same promise.
    wait = {};
    handle.resume();
    return !handle.done();
}

void Seconds::await_suspend(Sequence::Handle waiting) const {
    waiting.promise().until = Time::Now() + seconds;
}

void UnscaledSeconds::await_suspend(Sequence::Handle waiting) const {
    waiting.promise().until = Time::UnscaledNow() + seconds;
    waiting.promise().unscaled = true;
}

bool SequenceHandle::IsRunning() const {
    const std::shared_ptr<bool> flag = running.lock();
    return flag && *flag;
}

void SequenceHandle::Stop() {
    if (const std::shared_ptr<bool> flag = running.lock()) *flag = false;
}

}  // namespace frostrow
