#pragma once

#include <string>
#include <string_view>

#include "play/rules/level_data.h"

namespace frostrow {

class Assets;

// Reads the text of a level file, as docs/making-a-level.md describes it. Any text is safe to pass: what is
// not a sound level throws an AssetError that names `file`, the line and the reason.
LevelData ParseLevel(std::string_view text, const std::string& file = "level");

// Reads the level of a scene, such as "level_7" or "Map2". Throws AssetError.
LevelData LoadLevel(const Assets& assets, std::string_view sceneName);

}  // namespace frostrow
