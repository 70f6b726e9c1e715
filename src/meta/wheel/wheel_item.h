#pragma once

#include <string>

#include "core/data/game_config.h"
#include "engine/render/image.h"
#include "engine/ui/label.h"
#include "meta/skins/skin_show.h"

namespace frostrow {

// One slot of the wheel.
class WheelItem final : public Component {
public:
    void UpdateItem(ItemType kind, int newAmount, const std::string& picture);
    int GetAmount() const { return amount; }
    const std::string& GetImgItem() const { return image->picture; }
    ItemType GetType() const { return type; }
    // 0 for none.
    int OfferedSkin() const { return skinShow ? skinShow->indexSkin : 0; }

    // Pays that amount of the slot's kind, or its skin.
    void ReceiveReward(int paid);

    // The highlight: on, off, and fading.
    void OnSelect();
    void DontSelect();
    void HadSelect();

    Ref<Object> onSelect;
    Ref<Image> image;
    Ref<Label> numberItem;
    // Only skin slots have one.
    Ref<SkinShow> skinShow;

private:
    Sequence FadeOut();

    ItemType type = ItemType::Coin;
    int amount = 0;
    SequenceHandle fading;
};

}  // namespace frostrow
