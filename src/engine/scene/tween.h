#pragma once

#include <functional>

#include "engine/base/ease.h"
#include "engine/scene/object.h"

namespace frostrow {

// Changes a value of an object over time, in game time and easing out unless told otherwise. It begins
// from the value that it finds after its delay, goes on while the object is off, and ends with the object.
// The reference that a factory returns is for chaining settings, not for keeping.
class Tween {
public:
    enum class Repeat { No, Restart, BackAndForth };

    // Calls `apply` every frame with the eased progress, last with exactly 1.
    static Tween& Progress(Object& target, float seconds, std::function<void(float)> apply);
    static Tween& Move(Object& target, Vec2 position, float seconds);
    static Tween& MoveX(Object& target, float x, float seconds);
    static Tween& MoveLocalX(Object& target, float x, float seconds);
    static Tween& MoveLocalY(Object& target, float y, float seconds);
    static Tween& Scale(Object& target, Vec2 scale, float seconds);
    static Tween& Scale(Object& target, float scale, float seconds);
    static Tween& Rotate(Object& target, float degrees, float seconds);
    static Tween& Fade(Object& target, float alpha, float seconds);

    // Stops the object's tweens where they are, without completing them.
    static void Cancel(const Object& target);

    Tween& Delay(float seconds);
    Tween& With(Ease curve);
    Tween& Unscaled();
    Tween& Forever(Repeat how);
    // Skipped if `owner` is gone by then.
    Tween& OnComplete(const Trackable& owner, std::function<void()> action);

private:
    friend class Tweens;

    template <class T, class Get, class Set>
    static Tween& Toward(Object& target, T to, float seconds, Get get, Set set);

    void Advance();

    Ref<Object> target;
    std::function<void(float)> apply;
    std::function<void()> complete;
    float duration = 0;
    // Negative during the delay.
    double elapsed = 0;
    std::uint64_t bornFrame = 0;
    Ease ease = Ease::Out;
    Repeat repeat = Repeat::No;
    bool unscaled = false;
};

}  // namespace frostrow
