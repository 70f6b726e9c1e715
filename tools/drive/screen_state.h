#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"

namespace frostrow {

// What a player would see on the current runtime's screen, in words.
struct ScreenState {
    struct Button {
        std::string name;
        bool enabled = false;
    };

    // A player, a fruit, an enemy, an ice block or a pickup.
    struct Actor {
        std::string className;
        Vec2 position;
        std::string animation;
        // The player that this device steers.
        bool mine = false;
    };

    static ScreenState Read();

    // Whether any text holds `part`.
    bool Shows(std::string_view part) const;
    // Whether a button of that name is there and enabled.
    bool Offers(std::string_view name) const;

    std::string scene;
    std::string page;
    float timeScale = 1;
    std::vector<std::string> texts;
    std::vector<Button> buttons;
    std::vector<Actor> actors;
};

}  // namespace frostrow
