#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "meta/skins/skin_iteam.h"
#include "meta/skins/skin_preview.h"

namespace frostrow {

// The skin page: look at a skin, then wear it, try it or buy it.
class SelectSkinUI final : public Component {
public:
    // By skin number.
    std::vector<Ref<SkinIteam>> listItemSkin;
    Ref<SkinPreview> preview;
    Ref<Object> btnGetDiamond;
    Ref<Button> btnSelectSkin;
    Ref<Object> btnTry;
    Ref<Button> btnBuySkin;
    Ref<Object> checkSelect;
    Ref<Label> nameText;
    Ref<Label> costText;
    Ref<Label> diamondGetText;
    Ref<Label> selectText;

    void ItemSkinClick(int id);
    // Turns the open page to that skin.
    void View(int skin);
    void BuySkinWithDiamond();
    void SelectSkin();
    void TrySkinAds();
    void GetDiamondWithAd();
    void Click() { preview->Celebrate(); }

    void OnEnable() override;
    void Update() override;

private:
    void ShowSelect(int skin);
    void ShowButton();
    void WearViewed();

    int currentItemSkin = 0;
    int cost = 0;
};

}  // namespace frostrow
