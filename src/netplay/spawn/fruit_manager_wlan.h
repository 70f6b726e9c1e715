#pragma once

#include <vector>

#include "engine/net/synced.h"
#include "engine/ui/label.h"
#include "netplay/level/scene_instance.h"

namespace frostrow::WLanKorvel {

// For a versus map that keeps its waves as objects in the scene, in place of a SpawFruit.
class FruitManagerWLan final : public NetworkBehaviour {
public:
    // Throws when the scene has none.
    static FruitManagerWLan& Instance() { return SceneInstance<FruitManagerWLan>::Get(); }

    // Shows the current wave alone.
    void SetFruitInMap();
    // The wave is eaten.
    void CheckFruit();

    std::vector<Ref<Object>> listFruit;
    Synced<int> fruitInMap{this};
    // Shows fruitInMap.
    Ref<Label> test;

private:
    void Awake() override { SetFruitInMap(); }
    void Update() override { test->SetNumber(fruitInMap); }

    int valueFruit = 0;
};

}  // namespace frostrow::WLanKorvel
