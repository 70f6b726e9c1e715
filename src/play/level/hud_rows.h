#pragma once

#include <vector>

#include "engine/render/image.h"

namespace frostrow::Tundrel {

// The keys that the player holds; the slots of the missing ones are faint.
class Key final : public Component {
public:
    void CollectKey();

    std::vector<Ref<Image>> key;

private:
    void OnEnable() override;
    void Start() override { CollectKey(); }
};

}  // namespace frostrow::Tundrel

namespace frostrow {

// The stars taken in this play.
class StarCountUI final : public Component {
public:
    // Shows the first `count`, and hides none.
    void SetStar(int count);

    std::vector<Ref<Object>> images;
};

}  // namespace frostrow
