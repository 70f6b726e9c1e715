#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/ref.h"
#include "engine/scene/sequence.h"

namespace frostrow {

class Collider;
class Object;

// The per-frame callbacks. A component costs nothing in those that it does not override.
enum class Hook { Update, Animate, LateUpdate };
inline constexpr std::size_t kHookCount = 3;

// One behaviour of an object. The constructor only takes settings: the object is there from Awake on.
class Component : public Trackable {
public:
    Component();
    virtual ~Component();

    Object& Owner() const { return *owner; }
    // The owner's world position.
    Vec2 Position() const;
    void SetPosition(Vec2 position);

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    // True between OnEnable and OnDisable.
    bool IsRunning() const { return running; }
    // Takes this component off its object at the end of the frame.
    void Remove();

    // Runs the sequence at once up to its first wait. It ends when the object is switched off, and
    // does not begin on an object that is off.
    SequenceHandle StartSequence(Sequence sequence);
    // A sequence of one wait in game time and one action.
    SequenceHandle After(float seconds, std::function<void()> action);
    void StopSequences();
    // A timed call: like After, but it also happens while the object is off.
    SequenceHandle Invoke(float seconds, std::function<void()> action);

    // Has `action` run once, after the next OnDisable: the way to undo what OnEnable did.
    void UponDisable(std::function<void()> action);

    // Once, when the object is first active. All that was built together wakes before any is enabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    // Once, after the first OnEnable and before the first Update.
    virtual void Start() {}
    virtual void Update() {}
    // After sequences and tweens: the turn of rigs and followers.
    virtual void Animate() {}
    // When everything has moved.
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    // Only for a component that woke. References to all that goes with it still hold.
    virtual void OnDestroy() {}

    // A collider of this object met or left another, and at least one of the two is a trigger.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    // Two colliders met of which neither is a trigger. Nothing pushes them apart.
    virtual void OnCollisionEnter(Collider& /*other*/) {}
    // The object or one above it was moved, turned or scaled.
    virtual void OnMoved() {}

    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}

private:
    friend class Object;
    friend class World;

    Object* owner = nullptr;
    std::array<bool, kHookCount> hooks{};
    bool enabled = true;
    // Still being built and wired.
    bool held = false;
    bool woken = false;
    bool running = false;
    bool started = false;
    bool removed = false;
    // Counts the times that its sequences were stopped.
    unsigned sequenceEra = 0;
    std::vector<SequenceHandle> sequences;
    std::vector<std::function<void()>> undoSteps;
};

}  // namespace frostrow
