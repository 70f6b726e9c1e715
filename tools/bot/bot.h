#pragma once

#include <memory>
#include <optional>

#include "engine/ports/input_event.h"

namespace frostrow {

// Plays the current runtime's own character in any level, map or maze, as a person would: from what is on
// the screen, and with the keyboard. It presses no button of any page. See docs/bot.md.
class Bot final {
public:
    enum class Style {
        // Also takes the stars and pickups that lie by its way.
        Careful,
        // Goes for every star and pickup before the fruit.
        Thorough,
        // Heads for the fruit and takes no notice of enemies.
        Careless,
    };

    explicit Bot(Style style);
    ~Bot();

    // To be called before each frame. It holds no key for longer than that frame.
    void Play();

private:
    class Game;

    Style style;
    std::unique_ptr<Game> game;
    // Where the hero of a game that is not yet surveyed stood in the last frame.
    std::optional<Vec2> stood;
};

}  // namespace frostrow
