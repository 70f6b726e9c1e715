/*
 * Turns what is held in a frame into the next cell to walk to and the way to look. Decide lets one
 * touch control and then the keys propose a step, and two helpers hold a touch back until its
 * timer falls below zero. The timers and directionBefore carry over between frames, so Decide must
 * also run while nothing is held, or a release would go unseen. Face keeps no state.
 */
#include "play/rules/steering.h"

#include "core/data/game_data.h"
#include "engine/scene/time.h"
#include "engine/ui/input.h"
#include "engine/ui/joystick.h"
#include "play/level/control_effects.h"
#include "play/rules/grid.h"

namespace frostrow {
namespace {

// Nothing for a stick that is centred or exactly diagonal.
std::optional<Direction> Pushed(Vec2 stick) {
    if (std::abs(stick.x) == std::abs(stick.y)) return std::nullopt;
    return Heading(stick, std::abs(stick.x) > std::abs(stick.y) ? Axis::Horizontal : Axis::Vertical);
}

// Of keys and buttons that disagree on an axis, left and down win.
float Either(float key, float button) { return key < 0 || button < 0 ? -1 : std::max(key, button); }

}  // namespace

Controls Controls::Read(const Joystick* joystick) {
    return {.keys = {Input::RawAxis(Axis::Horizontal), Input::RawAxis(Axis::Vertical)},
            .buttons = {Input::VirtualAxis(Axis::Horizontal), Input::VirtualAxis(Axis::Vertical)},
            .stick = joystick ? std::optional(joystick->Value()) : std::nullopt,
            .iceKey = Input::WentDown(KeyCode::Space)};
}

Steering::Steering(LevelEngine engine, float timeButton, float timeJoystic)
    : engine(engine),
      timeButton(timeButton),
      timeJoystic(timeJoystic),
      timeStartMoveButton(engine == LevelEngine::Local ? 0 : timeButton),
      timeStartMoveJoystic(timeJoystic) {}

Steering::Decision Steering::Decide(const Controls& controls, Vec2 marker, Direction facing,
                                    PlayerAction action, LayerMask obstacles) {
    std::optional<Direction> touched;
    if (GameData::ButtonControlValue() != 0) {
        touched = ButtonClassicMove(controls.buttons, facing);
    } else if (controls.stick) {
        touched = JoystickMove(*controls.stick, facing, action);
    }

    Vec2 next = marker;
    // The keys are probed from the cell that the touch led to, so a touch to the right and a key
    // up can move the marker two steps at once. A blocked step is dropped and the other still
    // counts.
    for (const auto& way : {touched, Heading(controls.keys, Axis::Horizontal)}) {
        if (way && !Probe(next + Step(*way), obstacles)) next += Step(*way);
    }
    return {next, touched || next != marker};
}

std::optional<Direction> Steering::ButtonClassicMove(Vec2 buttons, Direction facing) {
    const auto way = Heading(buttons, Axis::Horizontal);
    if (!way) {
        timeStartMoveButton = timeButton;
        directionBefore = facing;
        return std::nullopt;
    }
    timeStartMoveButton -= Time::Delta();
    // With a delay of 0.25 and frames of 0.125 the timer reads 0.125, 0 and -0.125, so a turn
    // steps in the third frame. It is not wound up again until the buttons are let go, so the
    // steps then go on.
    return timeStartMoveButton < 0 || way == directionBefore ? way : std::nullopt;
}

// A local character waits out the delay of every push; a networked one only where the push turns it.
std::optional<Direction> Steering::JoystickMove(Vec2 stick, Direction facing, PlayerAction action) {
    const bool local = engine == LevelEngine::Local;
    EffectJoystic* arrows = EffectJoystic::Existing();
    if (stick == Vec2{}) {
        // A networked character still in action keeps its timer and directionBefore, so a stick
        // let go in mid-walk does not count as a release yet.
        if (!local && action != PlayerAction::idle) return std::nullopt;
        timeStartMoveJoystic = timeJoystic;
        if (!local) directionBefore = facing;
        if (arrows) arrows->SetDefaultColor();
        return std::nullopt;
    }

    const auto way = Pushed(stick);
    // A stick on the diagonal gives no direction, yet for a local character it still uses up the
    // delay.
    if (way || local) timeStartMoveJoystic -= Time::Delta();
    if (!way || (timeStartMoveJoystic >= 0 && (local || way != directionBefore))) return std::nullopt;
    if (arrows) arrows->SetColor(EffectJoystic::ArrowOf(*way));
    return way;
}

Direction Steering::Face(const Controls& controls, Vec2 position, Vec2 marker, Direction facing) {
    if (const auto walking = Heading(marker - position, Axis::Horizontal)) return *walking;
    // On the marker, keys and buttons come before the stick, and the old facing stays when nothing
    // points anywhere.
    const Vec2 held{Either(controls.keys.x, controls.buttons.x), Either(controls.keys.y, controls.buttons.y)};
    return Heading(held, Axis::Vertical).value_or(Pushed(controls.stick.value_or(Vec2{})).value_or(facing));
}

}  // namespace frostrow
