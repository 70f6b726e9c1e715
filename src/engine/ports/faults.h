#pragma once

#include <utility>
#include <vector>

#include "engine/ports/port.h"

namespace frostrow {

// What went wrong with the machine under the game, of which the player hears in the game.
enum class Fault {
    // A save found no room. The game goes on, and saves as soon as there is room.
    DiskFull,
    // A save failed for another reason, such as a folder that can no longer be written. The game keeps
    // trying.
    CannotSave,
    // After either of those, or a file that could not be made at the start, saving works again.
    SavingAgain,
    // The data folder cannot be written. The game plays with what was saved, and saves nothing.
    ReadOnly,
    // A damaged file was moved aside and begun anew.
    SetAside,
    // The data folder was removed. It is made again, with all that the game holds.
    FolderMadeAgain,
    // A level's file cannot be loaded, so the level cannot be played.
    LevelUnreadable,
};

// The faults that were reported and are yet to be told, oldest first. Whoever meets one reports it, the
// platform from any of its parts and the game itself; the game tells them.
class Faults final : public Port {
public:
    void Report(Fault fault) { reported.push_back(fault); }
    std::vector<Fault> Take() { return std::exchange(reported, {}); }

private:
    std::vector<Fault> reported;
};

}  // namespace frostrow
