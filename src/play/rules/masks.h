#pragma once

#include "play/rules/layers.h"

// What the probes of both level engines look for.
namespace frostrow::Mask {

inline constexpr LayerMask kWall{Layer::kWall};
inline constexpr LayerMask kIce{Layer::kIce};
inline constexpr LayerMask kChanger{Layer::kChanger};
// What nobody walks through: it stops players and fruits, and closes the cells of the path graph.
inline constexpr LayerMask kSolid{Layer::kWall, Layer::kIce};
// A row passes over fruit, fire and pickups.
inline constexpr LayerMask kStopsIce = kSolid | LayerMask{Layer::kPlayer, Layer::kEnemy, Layer::kMarker};

}  // namespace frostrow::Mask
