#pragma once

namespace frostrow {

// Appends the campaign's levels to the build list. Each serves one player or two.
void AddCampaignScenes();

}  // namespace frostrow
