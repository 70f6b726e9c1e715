#pragma once

#include "core/data/stored_value.h"

namespace frostrow {

// What a level leaves behind for the home screen; reach it with Static<AfterLevel>().
struct AfterLevel {
    // Coins that were won and are not paid yet. A win adds to them, and whoever pays them clears them.
    // They are stored, so that quitting loses none.
    static constexpr StoredValue<int> coinColleted{"PendingLevelCoins", 0, Keeping::AccountOnDevice};

    // There is no result to show.
    bool isFirstPlay = true;
    bool winState = false;
    // The number of the campaign level that was won last, which need not be the newest one.
    int levelWon = 0;
    // The solo deaths since the home screen was last shown.
    int countDie = 0;
};

}  // namespace frostrow
