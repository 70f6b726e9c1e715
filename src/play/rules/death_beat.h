#pragma once

#include "engine/anim/rig.h"

namespace frostrow {

// The moment after a fatal touch, which makes plain what happened before anything else comes: the hero
// flashes and shakes where it was caught. Where nobody else plays on, the play stands still meanwhile, with
// the enemy that did it on the spot, and so every later step of the death waits for it.
class DeathBeat final : public Component {
public:
    // As long as the hero's fall, which plays through meanwhile.
    static constexpr float kSeconds = 0.9f;

    void Play(bool holdsThePlay);
    bool IsPlaying() const { return playing.IsRunning(); }

    // The stand-still is not taken along out of the level.
    void OnDisable() override { Settle(Leaving::Yes); }

    Ref<Rig> body;

private:
    Sequence Beat();
    enum class Leaving : bool { No, Yes };

    // Ends the beat, if one is under way.
    void Settle(Leaving leaving = Leaving::No);
    // Puts the body back as it was, and lets the play go on unless a page has stopped it since.
    void Restore(Leaving leaving = Leaving::No);

    SequenceHandle playing;
    bool shown = false;
    bool holds = false;
    Vec2 rest;
    float sortBias = 0;
    SortRow sortRow = SortRow::AsPlaced;
    std::string page;
};

}  // namespace frostrow
