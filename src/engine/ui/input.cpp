/*
 * Queues input events as they arrive and works them off in order in the Input phase, so key states
 * hold still for the rest of the frame. A finger that goes down takes hold of the target below it,
 * which then gets its drags and its release wherever the finger moves. Moves of a pointer that is
 * not down only change what is hovered. The functions of Input read and write the state of this
 * one system.
 */
#include "engine/ui/input.h"

#include <bitset>
#include <map>

#include "engine/scene/log.h"
#include "engine/scene/runtime.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"

namespace frostrow {
namespace {

// A press that strays farther, as a share of the screen's height, is a drag.
constexpr float kDragThreshold = 0.015f;

using Keys = std::bitset<static_cast<std::size_t>(KeyCode::E) + 1>;

std::size_t Index(auto value) { return static_cast<std::size_t>(value); }

class InputSystem final : public System {
public:
    void Run(Phase phase) override {
        if (phase != Phase::Input) return;
        wentDown.reset();
        wentUp.reset();
        tappedAxes = {};
        for (auto& [finger, touch] : touches) {
            // A target that was switched off is released without a click. The touch stays behind
            // without a target, so the finger's further moves neither drag nor hover.
            if (touch.target && !touch.target->IsRunning())
                std::exchange(touch.target, nullptr)->OnRelease(false);
        }
        // The queue is emptied first, so an event pushed during the handling waits for the next
        // frame.
        for (const InputEvent& event : std::exchange(pending, {})) {
            Log::Guard("input", [&] { std::visit([&](const auto& which) { Handle(which); }, event); });
        }
    }

    std::vector<InputEvent> pending;
    Keys held;
    Keys wentDown;
    Keys wentUp;
    std::array<float, 2> axes{};
    std::array<float, 2> tappedAxes{};
    Vec2 pointerPixel;

private:
    struct Touch {
        Vec2 origin;
        Ref<PointerTarget> target;
    };

    void Handle(const KeyEvent& event) {
        // Comes before the check for a change, so the repeats of a held key reach the text field
        // although they do not count as new presses.
        if (InputField* field = InputField::Focused(); field && event.down) field->Press(event.key);
        const std::size_t key = Index(event.key);
        if (held[key] == event.down) return;
        held[key] = event.down;
        (event.down ? wentDown : wentUp).set(key);
    }

    static void Handle(const TextEvent& event) {
        if (InputField* field = InputField::Focused()) field->Type(event.text);
    }

    static void Handle(const WheelEvent& event) {
        const PointerTarget* target = PointerTarget::At(event.pixel);
        if (auto* view = target ? target->Owner().GetInParents<ScrollView>() : nullptr)
            view->Roll(event.notches);
    }

    void Handle(const PointerEvent& event) {
        pointerPixel = event.pixel;
        switch (event.phase) {
            case PointerEvent::Phase::Down: return Press(event);
            case PointerEvent::Phase::Move:
                return touches.contains(event.finger) ? Drag(event) : Hover(event);
            case PointerEvent::Phase::Up: return Release(event.finger, PointerTarget::At(event.pixel));
        }
    }

    void Press(const PointerEvent& event) {
        // If the finger's last release never came, that touch ends first. With null below it, this
        // cannot count as a release on the target.
        Release(event.finger, nullptr);
        PointerTarget* target = Free(PointerTarget::At(event.pixel));
        // Recorded even without a target, so that a drag begun on empty ground is not taken for
        // hovering.
        touches[event.finger] = {event.pixel, target};
        if (target) target->OnPress({event.pixel, event.pixel});
    }

    void Drag(const PointerEvent& event) {
        Touch& touch = touches[event.finger];
        if (!touch.target) return;
        // Hands the finger to the scroll view around the target once it has strayed too far: with
        // a screen height of 1000, beyond 15 from where it went down. If there is no such view, or
        // another finger holds it, the target keeps the finger.
        if (touch.target->YieldsDrags() &&
            Distance(event.pixel, touch.origin) > kDragThreshold * Screen::Size().y) {
            if (PointerTarget* view = Free(touch.target->Owner().GetInParents<ScrollView>())) {
                std::exchange(touch.target, view)->OnRelease(false);
                // Pressed at the finger's origin, as if the view had been held from the start.
                view->OnPress({touch.origin, touch.origin});
            }
        }
        touch.target->OnDrag({event.pixel, touch.origin});
    }

    void Release(int finger, const PointerTarget* below) {
        // Taken out before the callback, so the target is already free for another finger when it
        // hears of the release. An unknown finger gives an empty node and does nothing.
        const auto touch = touches.extract(finger);
        if (PointerTarget* target = touch ? touch.mapped().target.Get() : nullptr)
            target->OnRelease(target == below);
    }

    void Hover(const PointerEvent& event) {
        PointerTarget* target = PointerTarget::At(event.pixel);
        // Updated before the callbacks, and the old target is told before the new one.
        const Ref<PointerTarget> left = std::exchange(hovered, target);
        if (left == hovered) return;
        if (left) left->OnHover(false);
        if (target) target->OnHover(true);
    }

    // A target follows one finger at a time.
    PointerTarget* Free(PointerTarget* target) const {
        const auto holds = [target](const auto& entry) { return entry.second.target.Get() == target; };
        return std::ranges::any_of(touches, holds) ? nullptr : target;
    }

    std::map<int, Touch> touches;
    Ref<PointerTarget> hovered;
};

}  // namespace

void Input::Push(InputEvent event) { Static<InputSystem>().pending.push_back(std::move(event)); }

bool Input::IsHeld(KeyCode key) {
    const InputSystem& input = Static<InputSystem>();
    // A key that went down and up within one frame is no longer held, but still reads as held for
    // that frame.
    return input.held[Index(key)] || input.wentDown[Index(key)];
}

bool Input::WentDown(KeyCode key) { return Static<InputSystem>().wentDown[Index(key)]; }

bool Input::WentUp(KeyCode key) { return Static<InputSystem>().wentUp[Index(key)]; }

float Input::RawAxis(Axis axis) {
    const bool horizontal = axis == Axis::Horizontal;
    // The difference of two bools is -1, 0 or 1, so opposite keys held together cancel out.
    return static_cast<float>(IsHeld(horizontal ? KeyCode::Right : KeyCode::Up) -
                              IsHeld(horizontal ? KeyCode::Left : KeyCode::Down));
}

float Input::VirtualAxis(Axis axis) {
    const InputSystem& input = Static<InputSystem>();
    // An axis that was set to 1 and back to 0 before the next Input phase still reads 1 until
    // then, so a short tap is not lost.
    return input.axes[Index(axis)] != 0 ? input.axes[Index(axis)] : input.tappedAxes[Index(axis)];
}

void Input::SetVirtualAxis(Axis axis, float value) {
    InputSystem& input = Static<InputSystem>();
    input.axes[Index(axis)] = value;
    if (value != 0) input.tappedAxes[Index(axis)] = value;
}

Vec2 Input::PointerPixel() { return Static<InputSystem>().pointerPixel; }

}  // namespace frostrow
