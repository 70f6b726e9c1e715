#pragma once

#include "scenes/kit/kit.h"

namespace frostrow {

// A prize in front of turning rays, with a claim by video and a plain choice below it.
struct Prize {
    Button& AddVideoClaim(const Kit::Caption& caption) const;
    Button& AddPlainChoice(const Kit::Caption& caption) const;

    // Covers its parent, and starts switched off.
    Object& popup;
    Object& panel;
    // The middle of the rays.
    Object& stage;
};

Prize AddPrizePopup(Kit::Node parent, const Kit::Caption& title);

}  // namespace frostrow
