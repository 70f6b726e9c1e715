#pragma once

#include "engine/net/synced.h"

namespace frostrow::WLanKorvel {

// Says which player its object is, and counts that player's score on each device.
class PlayerScore final : public NetworkBehaviour {
public:
    // 0 for the host, 1 for the guest.
    Synced<int> index{this, 0, nullptr, [](int slot) { return slot == 0 || slot == 1; }};
    Synced<int> indexSkinPlayer{this};
    int score = 0;

    void ChangeScoreLevel(int amount);
};

}  // namespace frostrow::WLanKorvel
