#pragma once

#include <vector>

#include "engine/net/remote.h"
#include "engine/scene/object.h"

namespace frostrow {

// The HUD's bar of fruit waves, with a marker on the current one.
class UIFruitLevel final : public NetworkBehaviour {
public:
    // Server: moves the marker to the current wave on every device.
    void SetPositionCheckFruit();
    // For laying a level out: takes the icons from the active children of this object's first child.
    void Fix_Fruit();

    Ref<Object> checkFruit;
    std::vector<Ref<Object>> listFruitUI;

private:
    void OnEnable() override;
    void Start() override;
    bool IsWave(int index) const { return index >= 0 && index < std::ssize(listFruitUI); }
    void OnSetFruit(int index);
    void Mark(int index, Vec2 offset);

    Rpc<int> RpcSetFruit{this, "UIFruitLevel", "RpcSetFruit", &UIFruitLevel::OnSetFruit,
                         &UIFruitLevel::IsWave};
};

}  // namespace frostrow
