#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace frostrow {

// A timed sequence: a coroutine that the frame loop resumes. It does nothing until a component starts
// it or another sequence awaits it. It takes its parameters by value.
class [[nodiscard]] Sequence {
public:
    struct promise_type {
        // Declared so that the promise is never initialised from the coroutine's parameters.
        promise_type() {}

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        // What it waits for: a time, a condition or another sequence.
        double until = 0;
        bool unscaled = false;
        const std::function<bool()>* condition = nullptr;
        Sequence* inner = nullptr;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence(Sequence&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Sequence& operator=(Sequence&&) = delete;
    ~Sequence();

    // Runs on if the wait is over. Returns false once the sequence has ended.
    bool Advance();

    // `co_await Other()` runs the other sequence to its end.
    bool await_ready() { return !Advance(); }
    void await_suspend(Handle outer) { outer.promise().inner = this; }
    void await_resume() {}

private:
    explicit Sequence(Handle handle) : handle(handle) {}

    Handle handle;
};

// Waits for the first later frame at which that much game time has passed.
struct Seconds : std::suspend_always {
    explicit Seconds(float seconds) : seconds(seconds) {}
    void await_suspend(Sequence::Handle waiting) const;

    float seconds;
};

// The same in unscaled time, which also passes while the game is paused.
struct UnscaledSeconds : std::suspend_always {
    explicit UnscaledSeconds(float seconds) : seconds(seconds) {}
    void await_suspend(Sequence::Handle waiting) const;

    float seconds;
};

using NextFrame = std::suspend_always;

// Goes on at once if the condition holds; else asks again every frame. Written inside the co_await,
// the lambda may capture only `this` and references: g++ 12 destroys anything else twice.
struct Until {
    explicit Until(std::function<bool()> condition) : condition(std::move(condition)) {}
    bool await_ready() const { return condition(); }
    void await_suspend(Sequence::Handle waiting) const { waiting.promise().condition = &condition; }
    void await_resume() const {}

    std::function<bool()> condition;
};

// Lets its holder stop one running sequence or timed call. Dropping it stops nothing.
class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::weak_ptr<bool> running) : running(std::move(running)) {}

    bool IsRunning() const;
    void Stop();

private:
    std::weak_ptr<bool> running;
};

}  // namespace frostrow
