#pragma once

#include "scenes/kit/pages.h"

namespace frostrow {

// The page "BestReward": the chest room, which leads on to the page "Victory".
void AddChestPage(Kit::Pages& pages);

}  // namespace frostrow
