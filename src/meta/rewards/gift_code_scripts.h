#pragma once

#include <array>
#include <string>

#include "engine/render/image.h"
#include "engine/ui/input_field.h"

namespace frostrow {

// Redeems the gift codes of the remote record, each once on a device.
class GiftCodeScripts final : public Component {
public:
    static constexpr std::size_t kMaxCharacters = 20;

    Ref<InputField> inputField;
    Ref<Object> panelGift;
    Ref<Image> icon;
    Ref<Label> textValue;
    // For the kinds "Diamond", "Coin", "Speed" and "Shield".
    std::array<std::string, 4> iconList;

    void ConfirmClick();
    void CloseGift() { panelGift->SetActive(false); }

    void OnEnable() override { CloseGift(); }

private:
    struct Entry;

    void Redeem(const Entry& entry);
};

}  // namespace frostrow
