#pragma once

#include "bot/sight.h"
#include "engine/anim/rig.h"

namespace frostrow::Autoplay {

// The only part of the bot, besides the board's survey, that reads the game: where things are, what they
// look like and which animation they show. It remembers as much as it takes to tell how long that has been
// so.
class Eyes final {
public:
    // The character that this device steers; null outside a level.
    static Object* FindHero();

    Eyes(Object& hero, const Board& board);

    bool SeesHero() const { return static_cast<bool>(heroRig); }
    // The hero's cell, if the hero stands on its centre and is not busy with ice, dead or celebrating.
    std::optional<Cell> FreeOn() const;
    // Ages are only as exact as the looks are frequent.
    Sight Look();

private:
    struct Memory {
        Ref<Object> object;
        Ref<Rig> rig;
        Figure figure;
        double since = 0;
    };

    void LookAt(Object& object, Sight& sight);
    void LookAtFire(Object& tile, Cell cell, Sight& sight);
    Memory& Watch(Object& object);

    const Board& board;
    Ref<Object> hero;
    Ref<Rig> heroRig;
    // Only ever searched, so the order of the addresses decides nothing.
    std::map<const Object*, Memory> memories;
};

}  // namespace frostrow::Autoplay
