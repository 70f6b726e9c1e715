#pragma once

#include "play/level/hud_rows.h"
#include "play/rules/level_data.h"
#include "scenes/kit/kit.h"

// The displays that the HUDs of both level engines are made of.
namespace frostrow {

// Both are off until the character switches them on.
struct PowerUpBars {
    Object& timeShield;
    Object& timeSpeed;
};

// At the right edge, above the item buttons.
PowerUpBars AddPowerUpBars(Kit::Node parent);

// Each of the rows lies on a capsule of the place's height, whose width follows from its content.
Tundrel::Key& AddKeyRow(Kit::Node parent, Kit::Place place);
StarCountUI& AddStarRow(Kit::Node parent, Kit::Place place);

struct WaveRow {
    // A fruit for each wave. They are all the children of `row`, which is the capsule's first child.
    std::vector<Ref<Object>> icons;
    Object& row;
    // Points at the icon that it is a child of; at first that of the first wave.
    Object& marker;
};

WaveRow AddWaveRow(Kit::Node parent, Kit::Place place, const LevelData& level);

}  // namespace frostrow
