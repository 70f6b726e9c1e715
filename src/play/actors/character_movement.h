#pragma once

#include "engine/ui/joystick.h"
#include "play/actors/player_base.h"
#include "play/rules/steering.h"

namespace frostrow::Tundrel {

// The character of a local level and of the maze: it reads the controls, walks the grid and asks for ice.
class CharacterMovement final : public PlayerBase {
public:
    // Builds a row from the cell in front, or breaks the one there. It is ignored until the level's entry
    // wipe has ended, and in a scene without a level manager.
    void CAIce();
    // Back on its first cell.
    void Revive() override;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    // Without one, the buttons and the keyboard still work.
    Ref<Joystick> joystick;

private:
    void Move(const Controls& controls);
    void SetDirection(const Controls& controls);
    void TouchEnemy();
    bool IsOnMarker() const { return Position() == movePoint->Position(); }

    Steering steering;
};

}  // namespace frostrow::Tundrel
