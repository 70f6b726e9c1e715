#pragma once

#include <string>

namespace frostrow::WLanKorvel {

// What a room plays: versus on a big map, or a campaign level together. The numbers travel.
enum class ModePlay { NoMode, SecretMap, LevelMap };
constexpr int EnumCount(ModePlay) { return 3; }

inline constexpr int kRoomSize = 2;
// A room's map while none is chosen.
inline constexpr std::string_view kNoMap = "NONE";
// Limits what a peer may send as the name of a room, a map or a player.
inline constexpr std::size_t kMaxNameBytes = 200;

constexpr bool IsModePlay(int number) { return number >= 0 && number < EnumCount(ModePlay{}); }
// Short enough, and a single line.
bool IsSoundName(const std::string& name);
// Sets GameData's play-mode flags; NoMode leaves them as they are.
void ApplyModePlay(ModePlay mode);
// The mode in which the scene with that name or path is played; NoMode for any other scene, or none.
ModePlay ModeOfScene(std::string_view nameOrPath);

}  // namespace frostrow::WLanKorvel
