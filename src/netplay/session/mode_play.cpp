/*
 * Checks names for length and control characters, and turns a scene into a play mode and that mode
 * into GameData's two flags.
 */
#include "netplay/session/mode_play.h"

#include <algorithm>

#include "core/data/game_data.h"
#include "engine/scene/scenes.h"

namespace frostrow::WLanKorvel {

bool IsSoundName(const std::string& name) {
    // The limit counts bytes, not letters. The unsigned parameter matters: as a signed char, a
    // UTF-8 byte above 127 would be negative and pass for a control character.
    return name.size() <= kMaxNameBytes &&
           std::ranges::none_of(name, [](unsigned char c) { return c < ' '; });
}

void ApplyModePlay(ModePlay mode) {
    if (mode == ModePlay::NoMode) return;
    // Both flags are written each time, so one left over from an earlier game cannot stay set.
    GameData::CheckPlayModeLevel.Set(mode == ModePlay::LevelMap);
    GameData::PlayModeBigMap.Set(mode == ModePlay::SecretMap);
}

ModePlay ModeOfScene(std::string_view nameOrPath) {
    const SceneInfo* scene = Scenes::Find(nameOrPath);
    // This must come before the prefix test, which would take "level_0" for a campaign level.
    if (!scene || scene->name == "level_0") return ModePlay::NoMode;
    if (scene->name.starts_with("level_")) return ModePlay::LevelMap;
    return scene->name.starts_with("Map") ? ModePlay::SecretMap : ModePlay::NoMode;
}

}  // namespace frostrow::WLanKorvel
