#pragma once

#include <vector>

#include "core/singleton.h"

namespace frostrow {

// Flies the last level's stars into the wheel's counter, then hands the level's coins to the wallet effect.
class StarFly final : public SceneSingleton<StarFly> {
public:
    void StartStar() { StartSequence(Fly()); }

    void OnEnable() override { StartSequence(AwaitArrival()); }

    Ref<Object> posionEnd;
    // Where each star appears.
    std::vector<Ref<Object>> starPos;
    Template starTemplate;
    bool isStarDone = false;

private:
    Sequence AwaitArrival();
    Sequence Fly();
    Sequence FlyStar(Vec2 start);
};

}  // namespace frostrow
