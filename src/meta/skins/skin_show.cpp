/*
 * Shows one figure out of a list for a skin number, and dresses the player's figure in the worn
 * skin.
 */
#include "meta/skins/skin_show.h"

#include "core/data/game_data.h"
#include "core/ui/show_only.h"
#include "meta/skins/wardrobe.h"

namespace frostrow {

void SkinShow::SetData(int idSkin) {
    indexSkin = idSkin;
    // Skin 1 is at index 0, so the number is lowered by one.
    ShowOnly(Skins, idSkin - 1);
}

void SkinShow::SetShowItem() {
    indexSkin = 0;
    ShowOnly(Skins, static_cast<int>(Skins.size()) - 1);
}

void SkinShow::SetData1() {
    constexpr int kSubstitute = 4;
    // With indexSkin 0 the test is for skin 1, otherwise for skin 2. If it is unlocked, the figure
    // at index 4 takes its place.
    const int skin = indexSkin == 0 ? 1 : 2;
    if (!GameData::IsUnlockedSkin(skin)) return;
    Skins.at(skin - 1)->SetActive(false);
    Skins.at(kSubstitute)->SetActive(true);
}

void SkinShowInMenu::OnEnable() { Show(Wardrobe::Worn()); }

void SkinShowInMenu::Show(int position) {
    const int count = static_cast<int>(listSkin.size());
    // Wraps at both ends: of 5 skins, -1 gives 4 and 5 gives 0. The list must not be empty, as its
    // size is the divisor.
    curentSkin = (position + count) % count;
    ShowOnly(listSkin, curentSkin);
}

void SkinsUI::Start() { player->SetSkin(std::to_string(Wardrobe::Worn())); }

}  // namespace frostrow
