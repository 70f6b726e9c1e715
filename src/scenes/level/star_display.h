#pragma once

#include "core/ui/show_stars.h"
#include "scenes/kit/kit.h"

namespace frostrow {

// Three empty stars in an arch, each as high as the place, for ShowStars to fill.
ShowStars& AddStarDisplay(Kit::Node parent, Kit::Place place);

}  // namespace frostrow
