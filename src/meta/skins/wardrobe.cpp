/*
 * Keeps the worn skin and the skin to return to as two stored numbers, where kNoTrial in the
 * second means that no trial runs.
 */
#include "meta/skins/wardrobe.h"

#include <array>

#include "core/audio/audio_manager.h"
#include "core/data/game_config.h"
#include "core/data/game_data.h"

namespace frostrow::Wardrobe {
namespace {

// Must stay outside the skin numbers, or a saved skin would read as no trial.
constexpr int kNoTrial = 100;
constexpr std::array<std::string_view, GameConfig::NumberSkin> kVoices{
    "Pink",    "Matcha",  "Cherry",  "Chocolate", "Cone",    "Prestige",
    "Special", "Player8", "Player9", "Player10",  "Player11"};

}  // namespace

int Worn() {
    const int skin = GameData::SkinSelected();
    return skin >= 0 && skin < GameConfig::NumberSkin ? skin : 0;
}

void Wear(int skin) {
    EndTrial();
    GameData::SkinSelected.Set(skin);
}

void BeginTrial(int skin) {
    // Only the first trial saves: wearing 2, then trying 5 and 7, still returns to 2.
    if (GameData::LastSkinSelected() == kNoTrial) GameData::LastSkinSelected.Set(GameData::SkinSelected());
    GameData::SkinSelected.Set(skin);
}

void EndTrial() {
    if (GameData::LastSkinSelected() == kNoTrial) return;
    GameData::SkinSelected.Set(GameData::LastSkinSelected());
    GameData::LastSkinSelected.Set(kNoTrial);
}

void PlayVoice(int skin) { PlaySound(kVoices.at(skin)); }

}  // namespace frostrow::Wardrobe
