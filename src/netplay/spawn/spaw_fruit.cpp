/*
 * Spawns wave 0 when the server starts; each CheckFruit then moves valueFruit on and spawns the
 * next wave, until the list runs out and the level manager is told. The waves come from listFruit,
 * which SetPosition rebuilds from the children of the marker objects.
 */
#include "netplay/spawn/spaw_fruit.h"

#include "core/events/event_dispatcher.h"
#include "engine/net/network_manager.h"
#include "engine/scene/scenes.h"
#include "netplay/actors/fruits_wlan.h"
#include "netplay/level/level_manager_base.h"
#include "netplay/spawn/spawners.h"

namespace frostrow::WLanKorvel {
namespace {

// The templates are left for the level's designer to choose.
std::vector<FruitData> WavesOf(const std::vector<Ref<Object>>& parents) {
    std::vector<FruitData> waves;
    waves.reserve(parents.size());
    for (const Ref<Object>& parent : parents) waves.push_back({"", ChildPositions(*parent)});
    return waves;
}

}  // namespace

void SpawFruit::SetFruitInMap(int index) {
    // at() throws for an index outside the list, and a negative one becomes huge in the cast and
    // throws too.
    const FruitData& wave = listFruit.at(static_cast<std::size_t>(index));
    for (const Vec2 point : wave.positon) {
        NetworkManager::Spawn(wave.fruitTemplate, point, [this](Object& fruit) { PassBounds(fruit); });
    }
}

void SpawFruit::CheckFruit() {
    // The counter moves before the test: of three waves, eating wave 1 gives 2 and spawns the
    // last, and eating that gives 3 and ends the level.
    if (++valueFruit < std::ssize(listFruit)) {
        SetFruitInMap(valueFruit);
        PostEvent(*this, EventID::NextFruit);
    } else {
        LevelManagerBase::Current().OnLastFruitEaten();
    }
}

void SpawFruit::SetPosition() { listFruit = WavesOf(listObjFruit); }

void SpawFruit::CreateTemplatesInScene() const {
    Object& preview = Object::Create("ListFruit");
    for (std::size_t index = 0; index < listFruit.size(); ++index) {
        Object& wave = preview.AddChild("Fruit" + std::to_string(index));
        for (const Vec2 point : listFruit[index].positon) {
            PassBounds(Resources::Instantiate(listFruit[index].fruitTemplate, point, &wave));
        }
    }
}

void SpawFruit::PassBounds(Object& fruit) const {
    if (auto* cherry = fruit.Get<CherryWLan>()) cherry->bounds = bounds;
}

void SpawOfflineToOnline::SetPosition() { listFruit = WavesOf(listObjFruit); }

}  // namespace frostrow::WLanKorvel
