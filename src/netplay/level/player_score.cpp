#include "netplay/level/player_score.h"

#include <limits>

namespace frostrow::WLanKorvel {

void PlayerScore::ChangeScoreLevel(int amount) {
    using Limits = std::numeric_limits<int>;
    score = static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{score} + amount, Limits::min(), Limits::max()));
}

}  // namespace frostrow::WLanKorvel
