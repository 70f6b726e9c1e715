/*
 * Carries values of objects to a goal over time. A factory adds a tween to one shared list, and
 * the system advances that list in its phase, handing eased progress to the tween's function.
 * Toward builds such a function from a getter and a setter. A tween without a target is finished,
 * cancelled or orphaned, and is dropped at the end of the run.
 */
#include "engine/scene/tween.h"

#include <list>
#include <optional>

#include "engine/scene/log.h"
#include "engine/scene/runtime.h"
#include "engine/scene/time.h"

namespace frostrow {

class Tweens final : public System {
public:
    void Run(Phase phase) override {
        if (phase != Phase::Tweens) return;
        for (Tween& tween : running) {
            // This frame's time had passed before the tween began.
            if (tween.target && tween.bornFrame != Time::Frame()) {
                Log::Guard(tween.target->name, [&tween] { tween.Advance(); });
            }
        }
        // Removal waits for the end of the loop, so a callback that cancels tweens, even its own,
        // does not pull the current one from under the loop.
        running.remove_if([](const Tween& tween) { return !tween.target; });
    }

    // A list keeps its elements in place, so a callback may add tweens while the loop and the
    // caller's chain hold references to others.
    std::list<Tween> running;
};

Tween& Tween::Progress(Object& target, float seconds, std::function<void(float)> apply) {
    Tween& tween = Static<Tweens>().running.emplace_back();
    tween.target = target;
    tween.apply = std::move(apply);
    tween.duration = seconds;
    tween.bornFrame = Time::Frame();
    return tween;
}

template <class T, class Get, class Set>
Tween& Tween::Toward(Object& target, T to, float seconds, Get get, Set set) {
    // The plain reference to the target is enough, because Run skips a tween whose target is gone.
    return Progress(target, seconds, [&target, to, get, set, from = std::optional<T>()](float t) mutable {
        // Read at the first call, which comes after the delay. If the value was 2 at creation but
        // is 4 by then, a tween to 10 runs from 4 to 10.
        if (!from) from = std::invoke(get, target);
        std::invoke(set, target, Lerp(*from, to, t));
    });
}

Tween& Tween::Move(Object& target, Vec2 position, float seconds) {
    return Toward(target, position, seconds, &Object::Position, &Object::SetPosition);
}

Tween& Tween::MoveX(Object& target, float x, float seconds) {
    return Toward(
        target, x, seconds, [](Object& o) { return o.Position().x; },
        [](Object& o, float value) {
            // The other coordinate is read afresh each time, so something else may move the object
            // along it meanwhile.
            o.SetPosition({value, o.Position().y});
        });
}

Tween& Tween::MoveLocalX(Object& target, float x, float seconds) {
    return Toward(
        target, x, seconds, [](Object& o) { return o.LocalPosition().x; },
        [](Object& o, float value) {
            o.SetLocalPosition({value, o.LocalPosition().y});
        });
}

Tween& Tween::MoveLocalY(Object& target, float y, float seconds) {
    return Toward(
        target, y, seconds, [](Object& o) { return o.LocalPosition().y; },
        [](Object& o, float value) {
            o.SetLocalPosition({o.LocalPosition().x, value});
        });
}

Tween& Tween::Scale(Object& target, Vec2 scale, float seconds) {
    return Toward(target, scale, seconds, &Object::Scale, [](Object& o, Vec2 value) { o.SetScale(value); });
}

Tween& Tween::Scale(Object& target, float scale, float seconds) {
    return Scale(target, {scale, scale}, seconds);
}

Tween& Tween::Rotate(Object& target, float degrees, float seconds) {
    return Toward(target, degrees, seconds, &Object::Rotation, &Object::SetRotation);
}

Tween& Tween::Fade(Object& target, float alpha, float seconds) {
    return Toward(target, alpha, seconds, &Object::alpha, [](Object& o, float value) { o.alpha = value; });
}

void Tween::Cancel(const Object& target) {
    for (Tween& tween : Static<Tweens>().running) {
        if (tween.target.Get() == &target) tween.target = nullptr;
    }
}

Tween& Tween::Delay(float seconds) {
    // Counts up from below zero: a delay of 0.5 and a duration of 2 give the first change after
    // 0.5 seconds and the end after 2.5.
    elapsed = -seconds;
    return *this;
}

Tween& Tween::With(Ease curve) {
    ease = curve;
    return *this;
}

Tween& Tween::Unscaled() {
    unscaled = true;
    return *this;
}

Tween& Tween::Forever(Repeat how) {
    repeat = how;
    return *this;
}

Tween& Tween::OnComplete(const Trackable& owner, std::function<void()> action) {
    complete = owner.Bind(std::move(action));
    return *this;
}

void Tween::Advance() {
    elapsed += unscaled ? Time::UnscaledDelta() : Time::Delta();
    if (elapsed < 0) return;

    if (repeat != Repeat::No) {
        // After 1.75 laps, Restart gives 0.75, while BackAndForth is on its way back and gives 1 -
        // |1.75 - 1| = 0.25. This branch has no end, so a repeating tween never calls its
        // completion.
        const double laps = elapsed / duration;
        const double t =
            repeat == Repeat::Restart ? std::fmod(laps, 1) : 1 - std::abs(std::fmod(laps, 2) - 1);
        apply(Eased(ease, static_cast<float>(t)));
    } else if (elapsed + Time::kTolerance < duration) {
        apply(Eased(ease, static_cast<float>(elapsed / duration)));
    } else {
        // Cleared first, so the tween counts as finished whatever the two callbacks do. The tween
        // itself stays in the list until the loop is over.
        target = nullptr;
        apply(1);
        if (complete) complete();
    }
}

}  // namespace frostrow
