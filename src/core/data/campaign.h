#pragma once

#include <string>

namespace frostrow {

inline constexpr int kLastLevel = 80;

// The name of a campaign level's scene, which is also the key of its star record.
inline std::string LevelSceneName(int level) { return "level_" + std::to_string(level); }

}  // namespace frostrow
