#pragma once

#include "scenes/kit/kit.h"

// Where the maker's other games appear. Without a list of them none of this shows anything.
namespace frostrow {

// Makes a top object the lasting manager, with its full-screen cards.
void FurnishPromotions(Object& object);
// Makes a square box an icon slot.
void AddPromotionSlot(Object& box, bool feature);
// Three icons with names, one above the other.
void AddMoreGamesColumn(Kit::Node parent, Kit::Place place);

}  // namespace frostrow
