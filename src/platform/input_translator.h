#pragma once

#include <optional>
#include <set>
#include <vector>

#include "engine/ports/input_event.h"
#include "platform/sdl.h"

namespace frostrow {

// Turns SDL's events into the game's. The mouse is finger 0, and touches are numbered from 1.
class InputTranslator final {
public:
    // On a dense display the window has more `pixels` than `points`, in which SDL gives the mouse.
    std::optional<InputEvent> Translate(const SDL_Event& event, PixelSize points, PixelSize pixels);

private:
    std::optional<InputEvent> Key(const SDL_KeyboardEvent& event);
    std::optional<InputEvent> Touch(const SDL_TouchFingerEvent& event, PixelSize pixels);

    std::set<SDL_Scancode> held;
    // SDL's name for each finger that is down, at its number less one.
    std::vector<std::optional<SDL_FingerID>> fingers;
};

}  // namespace frostrow
