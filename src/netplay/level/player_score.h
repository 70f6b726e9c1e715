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

    // Versus: adds to the score and shows it in the score bar.
    void ChangeScore(int amount);
    // A campaign level shows only the level's score.
    void ChangeScoreLevel(int amount);

    // Versus: gives this player's side of the score bar its name and skin. The host is on the left.
    void Start() override;
};

}  // namespace frostrow::WLanKorvel
