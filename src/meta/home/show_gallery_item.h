#pragma once

#include "engine/scene/object.h"

namespace frostrow {

// Unveils a gallery entry whose subject the player has met. The first entry keeps the look that it was given.
class ShowGalleryItem final : public Component {
public:
    // Of the encounter.
    int id = 0;
    Ref<Object> itemActive;
    Ref<Object> itemNone;

    void Show();

    void Start() override;
};

}  // namespace frostrow
