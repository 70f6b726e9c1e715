#pragma once

#include <functional>
#include <string>

#include "engine/ports/faults.h"

namespace frostrow {

// Where a part of the platform tells of a fault that it carries on from, in one line.
using Complain = std::function<void(const std::string&)>;
// The same for the player's data, which also says what the player is to hear of it in the game.
using ComplainOfData = std::function<void(Fault, const std::string&)>;

// Tells the player, whether or not the game's log is switched on.
void ComplainOnStandardError(const std::string& line);

}  // namespace frostrow
