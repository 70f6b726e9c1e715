#pragma once

#include "play/level/control_effects.h"
#include "play/rules/death_beat.h"
#include "play/rules/ice.h"
#include "play/rules/level_data.h"

// The look, collider, tag and layer of what both level engines put into a maze. The caller adds the
// behaviour of its own engine.
namespace frostrow {

struct HeroBody {
    Rig& rig;
    Collider& collider;
    // Children: the visible shield, which is off, and the marker.
    Object& shield;
    Object& movePoint;
    DeathBeat& deathBeat;
};

// It wears skin 0.
HeroBody AddHeroBody(Object& hero);
// A ribbon behind the hero, with a colour for each skin. It is unseen until one is chosen.
LineRendererModify& AddHeroTrail(Object& hero);

struct FruitBody {
    Rig& rig;
    Collider& collider;
};

FruitBody AddFruitBody(Object& fruit, FruitKind kind);

// A whole block, with its behaviour.
void FurnishIce(Object& block);

}  // namespace frostrow
