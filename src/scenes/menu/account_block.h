#pragma once

#include "scenes/kit/kit.h"

namespace frostrow {

// The settings' block of the account, the language, the gift code and the links, for a box of 620 x 640
// in the scene "Menu".
void AddAccountBlock(Kit::Node parent, Kit::Place place);

}  // namespace frostrow
