#pragma once

#include <optional>

#include "play/rules/layers.h"
#include "play/rules/level_engine.h"
#include "play/rules/player_rules.h"

namespace frostrow {

class Joystick;

// What the player holds in one frame. Keys and buttons read -1, 0 or 1 on each axis.
struct Controls {
    // `joystick` is the one on the screen, or null.
    static Controls Read(const Joystick* joystick);

    Vec2 keys;
    Vec2 buttons;
    std::optional<Vec2> stick;
    // The space bar went down in this frame.
    bool iceKey = false;
};

// Turns the controls into steps on the grid. A touch in a new direction first only turns the character,
// so that ice can be aimed; the keyboard steps at once.
class Steering {
public:
    struct Decision {
        // The cell to walk to; the one that was given, without a step.
        Vec2 marker;
        // A step was made, or a touch control tried one.
        bool walks = false;
    };

    Steering() = default;
    // The delays are the seconds for which a turn holds back the step.
    Steering(LevelEngine engine, float timeButton, float timeJoystic);

    // For each frame in which the character may move and stands on its marker.
    Decision Decide(const Controls& controls, Vec2 marker, Direction facing, PlayerAction action,
                    LayerMask obstacles);

    // The way to look: at the marker while walking, else where the controls point, else as before.
    static Direction Face(const Controls& controls, Vec2 position, Vec2 marker, Direction facing);

private:
    std::optional<Direction> ButtonClassicMove(Vec2 buttons, Direction facing);
    std::optional<Direction> JoystickMove(Vec2 stick, Direction facing, PlayerAction action);

    LevelEngine engine = LevelEngine::Local;
    float timeButton = 0;
    float timeJoystic = 0;
    float timeStartMoveButton = 0;
    float timeStartMoveJoystic = 0;
    // The facing when the touch controls were last let go.
    Direction directionBefore = Direction::dir_Left;
};

}  // namespace frostrow
