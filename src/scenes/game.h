#pragma once

#include "engine/scene/runtime.h"

namespace frostrow {

// Gives a runtime that has its ports the game's scenes and resources, and has its next frame boot.
void InstallGame(Runtime& runtime);

}  // namespace frostrow
