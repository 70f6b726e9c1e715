/*
 * Steps valueFruit through listFruit and shows one wave at a time; of three waves, eating the one
 * at index 2 makes it 3 and tells the level manager instead.
 */
#include "netplay/spawn/fruit_manager_wlan.h"

#include "core/ui/show_only.h"
#include "engine/scene/log.h"
#include "netplay/level/level_manager_base.h"

namespace frostrow::WLanKorvel {

void FruitManagerWLan::SetFruitInMap() {
    Log::Debug("length:{}", listFruit.size());
    Log::Debug("index:{}", valueFruit);
    ShowOnly(listFruit, valueFruit);
}

void FruitManagerWLan::CheckFruit() {
    if (++valueFruit < std::ssize(listFruit)) {
        SetFruitInMap();
    } else {
        LevelManagerBase::Current().SetCheckEndFruit();
    }
}

}  // namespace frostrow::WLanKorvel
