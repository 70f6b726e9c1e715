#pragma once

#include <map>

#include "core/events/event_id.h"
#include "play/actors/character_movement.h"
#include "play/level/level_manager.h"
#include "support/drawn_level.h"
#include "support/journey.h"

namespace frostrow {

// The fixture of tests that play a drawn maze on the local engine, in the tutorial's place.
class LocalLevelTest : public Journey {
protected:
    // Takes what DrawnLevel takes, and runs the level's first frame. The entry wipe still hides the pad
    // and refuses the player's ice; all else runs.
    void Load(std::string_view drawing, const std::vector<FruitKind>& fruits = {},
              std::string_view settings = "");
    // The same, and waits for the end of the wipe.
    void Open(std::string_view drawing, const std::vector<FruitKind>& fruits = {},
              std::string_view settings = "");

    // Steps cell by cell with the keyboard, by the letters L, R, U and D. A blocked step only turns.
    void Walk(std::string_view steps);
    // Presses the space bar, and waits until the ice is laid or gone.
    void UseIce();

    // The cells with a block on them, by rows from the bottom.
    static std::vector<Vec2> IceCells();
    static Tundrel::CharacterMovement& Player();
    static LevelManager& Level() { return LevelManager::Instance(); }
    // How often the event has been posted since the first call that named it.
    int Posted(EventID id);

private:
    std::map<EventID, int> posts;
};

}  // namespace frostrow
