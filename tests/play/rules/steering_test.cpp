/*
 * Feeds made-up controls straight into Steering, without a character, and checks which cell it
 * marks next and which way the character should face. Deciding depends on earlier calls, so each
 * case gets a Steering of its own; facing is a plain function of its arguments.
 */
#include "play/rules/steering.h"

#include "core/data/game_data.h"
#include "support/test_runtime.h"

namespace frostrow {
namespace {

using enum Direction;
using enum LevelEngine;

constexpr int kNever = -1;
constexpr Vec2 kCell{0.5f, 0.5f};

using SteeringTest = RuntimeTest;

TEST_F(SteeringTest, TouchControlsHoldBackAStepThatTurnsTheCharacter) {
    struct Case {
        const char* what;
        LevelEngine engine;
        Controls held;
        int framesWaited;
        Vec2 step;
    };
    // The character faces right, so (1, 0) is ahead. Of a slanted stick the larger part counts,
    // and an exact diagonal gives no step.
    const Case cases[] = {
        {"a button ahead", Local, {.buttons = {1, 0}}, 0, {1, 0}},
        {"a button aside", Local, {.buttons = {0, 1}}, 15, {0, 1}},
        {"a networked button aside", Networked, {.buttons = {-1, 0}}, 15, {-1, 0}},
        {"the stick ahead", Local, {.stick = Vec2{0.9f, 0.2f}}, 15, {1, 0}},
        {"the networked stick ahead", Networked, {.stick = Vec2{0.9f, 0.2f}}, 0, {1, 0}},
        {"the networked stick straight up", Networked, {.stick = Vec2{0, 1}}, 15, {0, 1}},
        {"the stick exactly diagonal", Local, {.stick = Vec2{0.5f, -0.5f}}, kNever, {}},
        {"two keys", Local, {.keys = {-1, 1}}, 0, {-1, 0}},
    };
    RunFrames();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameData::ButtonControlValue.Set(c.held.stick ? 0 : 2);
        Steering steering(c.engine, 0.155f, 0.155f);
        const auto decide = [&steering](const Controls& controls) {
            return steering.Decide(controls, kCell, dir_Right, PlayerAction::idle, {}).marker - kCell;
        };
        decide({.stick = Vec2{}});

        int waited = 0;
        while (waited < 100 && decide(c.held) == Vec2{}) ++waited;
        EXPECT_EQ(waited < 100 ? waited : kNever, c.framesWaited);
        EXPECT_EQ(decide(c.held), c.step);
    }
}

TEST_F(SteeringTest, TheCharacterFacesItsMarkerOrElseTheControls) {
    const auto face = [](const Controls& controls, Vec2 toMarker = {}) {
        return Steering::Face(controls, kCell, kCell + toMarker, dir_Down);
    };
    // The marker wins over the keys, buttons win over both keys and stick, and with keys on both
    // axes the vertical one counts. An exactly diagonal stick keeps the old facing, here down.
    EXPECT_EQ(face({.keys = {0, 1}}, {-0.3f, 0}), dir_Left);
    EXPECT_EQ(face({.keys = {1, 1}}), dir_Up);
    EXPECT_EQ(face({.keys = {1, 0}, .buttons = {-1, 0}}), dir_Left);
    EXPECT_EQ(face({.buttons = {1, 0}, .stick = Vec2{0, 1}}), dir_Right);
    EXPECT_EQ(face({.stick = Vec2{0.2f, 0.6f}}), dir_Up);
    EXPECT_EQ(face({.stick = Vec2{0.5f, 0.5f}}), dir_Down);
}

}  // namespace
}  // namespace frostrow
