#pragma once

namespace frostrow {

// A new player's first screen: log in, or play as a guest.
void BuildLoginScene();

}  // namespace frostrow
