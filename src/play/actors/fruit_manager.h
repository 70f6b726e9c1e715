#pragma once

#include <vector>

#include "core/singleton.h"

namespace frostrow::Tundrel {

// Shows a local level's waves of fruit one after the other, and ends the level after the last.
class FruitManager final : public SceneSingleton<FruitManager> {
public:
    // The wave on the board is used up.
    void CheckFruit();

    void Awake() override;

    // For each wave, the object that holds its fruits.
    std::vector<Ref<Object>> listFruit;
    // The wave on the board; their number once the last is done.
    int valueFruit = 0;
    // Its fruits that are left.
    int fruitInMap = 0;

private:
    void SetFruitInMap();
    Sequence GoSceneMenu();
};

}  // namespace frostrow::Tundrel
