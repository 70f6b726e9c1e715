/*
 * Saves the tutorial flag before the first step, taps the guest login only if it is offered, and
 * throws DriveError if the level button does not come.
 */
#include "bench/home.h"

#include "core/data/game_data.h"
#include "engine/ports/store.h"

namespace frostrow {

void GoHome(Drive& drive) {
    GameData::IsTutorial.Set(true);
    Use<Store>().Commit();
    drive.Step(3);
    if (drive.State().Offers("Login.PlayAsGuest")) drive.Tap("Login.PlayAsGuest");
    if (!drive.StepUntil([&drive] { return drive.State().Offers("PlayLevelNow.LevelClick"); }, 10)) {
        throw DriveError("the home screen did not come");
    }
}

}  // namespace frostrow
