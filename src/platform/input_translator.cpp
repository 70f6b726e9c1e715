/*
 * Turns one SDL event into at most one game event, with positions in window pixels. Keyboard and
 * touch events depend on what came before: the set of held scancodes merges keys of one meaning,
 * and the finger list gives each touch a steady number. Every press and release must therefore
 * pass through the same translator, in order. Mouse and text events need no memory.
 */
#include "platform/input_translator.h"

namespace frostrow {

namespace {

using Phase = PointerEvent::Phase;

// By position, so that W, A, S and D form a cross on every layout.
KeyCode KeyAt(SDL_Scancode position) {
    switch (position) {
        case SDL_SCANCODE_LEFT:
        case SDL_SCANCODE_A: return KeyCode::Left;
        case SDL_SCANCODE_RIGHT:
        case SDL_SCANCODE_D: return KeyCode::Right;
        case SDL_SCANCODE_UP:
        case SDL_SCANCODE_W: return KeyCode::Up;
        case SDL_SCANCODE_DOWN:
        case SDL_SCANCODE_S: return KeyCode::Down;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return KeyCode::Enter;
        case SDL_SCANCODE_SPACE: return KeyCode::Space;
        case SDL_SCANCODE_ESCAPE: return KeyCode::Escape;
        case SDL_SCANCODE_BACKSPACE: return KeyCode::Backspace;
        case SDL_SCANCODE_Q: return KeyCode::Q;
        case SDL_SCANCODE_E: return KeyCode::E;
        default: return KeyCode::None;
    }
}

}  // namespace

std::optional<InputEvent> InputTranslator::Translate(const SDL_Event& event, PixelSize points,
                                                     PixelSize pixels) {
    const auto pixelAt = [&](int x, int y) {
        // The ratio of the widths serves both axes: with 800 points and 1600 pixels, the point
        // (100, 50) becomes (200, 100).
        return PixelSize{x, y}.ToVec2() * (pixels.ToVec2().x / points.ToVec2().x);
    };
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return Key(event.key);
        case SDL_TEXTINPUT: return TextEvent{event.text.text};
        case SDL_MOUSEMOTION: return PointerEvent{Phase::Move, pixelAt(event.motion.x, event.motion.y)};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return PointerEvent{event.type == SDL_MOUSEBUTTONDOWN ? Phase::Down : Phase::Up,
                                pixelAt(event.button.x, event.button.y)};
        case SDL_MOUSEWHEEL:
            // Both scroll directions fold into one number: 1 up with 0.5 to the right gives 0.5.
            return WheelEvent{pixelAt(event.wheel.mouseX, event.wheel.mouseY),
                              event.wheel.preciseY - event.wheel.preciseX};
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return Touch(event.tfinger, pixels);
        default: return std::nullopt;
    }
}

std::optional<InputEvent> InputTranslator::Key(const SDL_KeyboardEvent& event) {
    const KeyCode key = KeyAt(event.keysym.scancode);
    // Only Backspace repeats while held, so that it goes on deleting.
    if (key == KeyCode::None || (event.repeat && key != KeyCode::Backspace)) return std::nullopt;

    // Two keys that mean the same act as one, which is down while either is.
    const bool down = event.type == SDL_KEYDOWN;
    // The key itself must leave the set first, so that the count finds only its twin. With Left
    // held, pressing A sends nothing; letting go of Left then sends nothing either, as A is still
    // held, and letting go of A sends the release.
    held.erase(event.keysym.scancode);
    const bool twinIsHeld = std::ranges::count(held, key, KeyAt) > 0;
    if (down) held.insert(event.keysym.scancode);
    if (twinIsHeld) return std::nullopt;
    return KeyEvent{key, down};
}

std::optional<InputEvent> InputTranslator::Touch(const SDL_TouchFingerEvent& event, PixelSize pixels) {
    const Phase phase = event.type == SDL_FINGERDOWN ? Phase::Down
                        : event.type == SDL_FINGERUP ? Phase::Up
                                                     : Phase::Move;
    auto finger = std::ranges::find(fingers, std::optional(event.fingerId));
    if (finger == fingers.end()) {
        // A finger whose press was not seen here has no number, so its moves and its release are
        // dropped.
        if (phase != Phase::Down) return std::nullopt;
        // The lowest free place is taken again: with fingers 1 and 2 down, lifting 1 makes the
        // next touch 1. Places are emptied but not removed, so the numbers of other fingers do not
        // shift.
        finger = std::ranges::find(fingers, std::optional<SDL_FingerID>());
        if (finger == fingers.end()) finger = fingers.emplace(finger);
    }
    *finger = phase == Phase::Up ? std::nullopt : std::optional(event.fingerId);
    const int number = static_cast<int>(finger - fingers.begin()) + 1;
    // SDL gives touches as fractions of the window, so 0.5 across 1600 pixels is 800.
    return PointerEvent{phase, Vec2{event.x, event.y} * pixels.ToVec2(), number};
}

}  // namespace frostrow
