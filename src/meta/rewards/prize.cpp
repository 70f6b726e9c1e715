/*
 * Adds a prize to its stock in GameData and, as a separate step, shows it.
 */
#include "meta/rewards/prize.h"

#include "core/data/game_data.h"

namespace frostrow {

void Prize::Pay() const {
    // Indexed by the value of RewardKind, so the order here must follow that enum.
    constexpr std::array kStocks{GameData::Diamond, GameData::Shield, GameData::Speed};
    kStocks.at(static_cast<std::size_t>(kind)).Add(amount);
}

void PrizeView::Show(RewardKind kind, std::string amount) const {
    image->picture = pictures.at(static_cast<std::size_t>(kind));
    text->SetText(std::move(amount));
    effect->SetActive(true);
}

}  // namespace frostrow
