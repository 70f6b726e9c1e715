#pragma once

#include <array>

namespace frostrow {

// What a slot of the lucky wheel pays. `Coin` goes straight into the balance, `Diamond` pays coins with
// the collecting effect, and `Energy` is the speed item.
enum class ItemType { Coin, Shield, Energy, Skin, Diamond };

struct valueWheel {
    ItemType type = ItemType::Coin;
    // The index of the slot's picture.
    int sprite = 0;
    // A win shows the wheel's special result effect.
    bool effect = true;
};

// The few tuning values that the remote record does not carry.
struct GameConfig {
    static constexpr int NumberSkin = 11;
    // Coins for an ad on the skin page.
    static constexpr int DiamondReward = 3000;
    // Coins on top of the level's for an ad on the victory panel.
    static constexpr int diamondAdsVictory = 2;
    // The steps of the online-time gift: coins, then shields and speed items, each, then coins again.
    static constexpr int onlineCoinStep1 = 100;
    static constexpr int onlineItemStep2 = 1;
    static constexpr int onlineDiamondStep3 = 3;

    // In wheel order. ApiInfor holds each slot's amount and weight at the same index.
    static constexpr std::array<valueWheel, 10> valueWheelSpins{{
        {ItemType::Diamond, 7},
        {ItemType::Energy, 1},
        {ItemType::Skin, 4},
        {ItemType::Shield, 2},
        {ItemType::Skin, 1},
        {ItemType::Diamond, 5},
        {ItemType::Skin, 4},
        {ItemType::Energy, 1},
        {ItemType::Shield, 2},
        {ItemType::Skin, 1},
    }};
};

struct Constants {
    // The player statistic that holds the total score.
    static constexpr const char* LeaderboardName = "score";
};

}  // namespace frostrow
