#pragma once

#include "meta/levelmap/select_level.h"
#include "scenes/kit/kit.h"

namespace frostrow {

// A level's button, 160 wide, with its lock and its medal.
SelectLevel& AddLevelButton(Kit::Node parent, int level, Vec2 position);

}  // namespace frostrow
