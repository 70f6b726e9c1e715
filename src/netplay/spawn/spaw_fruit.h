#pragma once

#include <string>
#include <vector>

#include "engine/net/network_behaviour.h"
#include "netplay/level/scene_instance.h"
#include "play/rules/level_data.h"

namespace frostrow::WLanKorvel {

// One wave of fruit.
struct FruitData {
    // A resource name.
    std::string fruitTemplate;
    std::vector<Vec2> positon;
};

// Sends a level's waves one after the other, and ends the level after the last.
class SpawFruit final : public NetworkBehaviour {
public:
    // The scene's spawner. Throws without one.
    static SpawFruit& Instance() { return SceneInstance<SpawFruit>::Get(); }

    // Server: spawns the fruits of that wave.
    void SetFruitInMap(int index);
    // Server: the wave is eaten.
    void CheckFruit();

    // For laying a level out: takes the waves' cells from listObjFruit, and previews the waves.
    void SetPosition();
    void CreateTemplatesInScene() const;

    // Where cherries teleport.
    CellBounds bounds;
    std::vector<FruitData> listFruit;
    // One object per wave, whose children mark its cells.
    std::vector<Ref<Object>> listObjFruit;
    // The current wave.
    int valueFruit = 0;
    // The fruits count themselves in and out. Only the server's count is read.
    int fruitInMap = 0;

private:
    void OnStartServer() override { SetFruitInMap(0); }
    void PassBounds(Object& fruit) const;
};

// Turns waves that were laid out as objects into the records that SpawFruit takes.
class SpawOfflineToOnline final : public Component {
public:
    void SetPosition();

    std::vector<FruitData> listFruit;
    std::vector<Ref<Object>> listObjFruit;
};

}  // namespace frostrow::WLanKorvel
