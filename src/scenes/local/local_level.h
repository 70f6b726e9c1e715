#pragma once

#include "play/actors/character_movement.h"
#include "play/actors/fruit_manager.h"
#include "play/level/controll_ui_setting.h"
#include "play/level/level_manager.h"
#include "scenes/kit/pages.h"
#include "scenes/level/bodies.h"
#include "scenes/level/pad.h"

namespace frostrow {

// A level of the local engine while its scene is built.
struct LocalLevel {
    LevelManager& manager;
    Tundrel::FruitManager& waves;
    Tundrel::CharacterMovement& player;
    Kit::Pages pages;
    // The default page.
    Object& hud;
    Pad pad;
    ControllUISetting& controls;
};

// Builds the maze with all that is in it, the camera, the HUD and the pad.
LocalLevel BuildLocalLevel(const LevelData& level);

// The character, without the bars of its power-ups.
Tundrel::CharacterMovement& BuildCharacter(Vec2 cell);
// Has the pad show the movement control that the player chose, and steer the character with it.
ControllUISetting& AddControlSet(Object& hud, const Pad& pad, Tundrel::CharacterMovement& character);

// Gives an object the body and the behaviour of a fruit.
template <class Behaviour, class... Settings>
Behaviour& AddFruit(Object& object, FruitKind look, Settings... settings) {
    const FruitBody body = AddFruitBody(object, look);
    auto& fruit = object.Add<Behaviour>(settings...);
    fruit.skelectionAnimation = body.rig;
    fruit.boxCollider = body.collider;
    return fruit;
}

}  // namespace frostrow
