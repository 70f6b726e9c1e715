#pragma once

#include "engine/render/camera.h"
#include "play/rules/level_data.h"

namespace frostrow {

// Builds the main camera of a level. It shows the whole maze as large as the HUD and the touch controls
// allow, on a screen of any shape. Only in a maze too large for that does it follow the controller's
// targets, so a player can always add itself as one.
CameraController& BuildLevelCamera(const LevelData& level);

}  // namespace frostrow
