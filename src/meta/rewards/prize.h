#pragma once

#include <array>
#include <string>

#include "engine/render/image.h"
#include "engine/ui/label.h"
#include "meta/home/wallet.h"

namespace frostrow {

// What a chest or the lucky box holds.
struct Prize {
    RewardKind kind;
    int amount;

    // At once, without the wallet's effect.
    void Pay() const;
};

// The picture and the number that tell the player of a prize.
struct PrizeView {
    Ref<Object> effect;
    Ref<Image> image;
    Ref<Label> text;
    // By RewardKind.
    std::array<std::string, 3> pictures;

    void Show(RewardKind kind, std::string amount) const;
};

}  // namespace frostrow
