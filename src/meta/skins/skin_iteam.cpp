/*
 * Works out the state of one skin cell and shows the matching marks, when it is enabled, on
 * UpdateSkin and when the page asks.
 */
#include "meta/skins/skin_iteam.h"

#include "core/data/game_config.h"
#include "core/data/game_data.h"
#include "core/events/event_dispatcher.h"
#include "meta/skins/wardrobe.h"

namespace frostrow {
namespace {

using enum SkinIteam::SkinShowType;

// The order matters: ids past the last skin are sorted out before any lookup, and a worn skin is
// Select whether or not it is unlocked.
SkinIteam::SkinShowType ShowTypeOf(int skin) {
    if (skin >= GameConfig::NumberSkin) return ComingSoon;
    if (skin == Wardrobe::Worn()) return Select;
    return GameData::IsUnlockedSkin(skin) ? Unlock : Lock;
}

}  // namespace

void SkinIteam::OnEnable() {
    CheckSkin();
    Listen(*this, EventID::UpdateSkin, &SkinIteam::CheckSkin);
}

void SkinIteam::CheckSkin() {
    skinShowType = ShowTypeOf(id);
    comingSoon->SetActive(skinShowType == ComingSoon);
    Skeleton->SetActive(skinShowType != ComingSoon);
    lockSkin->SetActive(skinShowType == Lock);
    selectSkin->SetActive(skinShowType == Select);
}

}  // namespace frostrow
