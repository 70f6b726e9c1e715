#pragma once

#include <string>

#include "engine/anim/rig.h"

namespace frostrow {

// The large figure that models a skin on a page.
class SkinPreview final : public Component {
public:
    Ref<Rig> skelectionAnimation;
    // What it loops after a celebration.
    std::string restAnimation = "idle_xuong2";

    // Changes skin, and cuts a celebration short.
    void Show(int skin);
    // Does nothing while it is celebrating.
    void Celebrate();

private:
    bool canSmile = true;
};

}  // namespace frostrow
