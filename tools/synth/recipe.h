#pragma once

#include <string>
#include <vector>

#include "engine/ports/assets.h"
#include "synth/score.h"

namespace frostrow::synth {

// One sine wave of an instrument.
struct Partial {
    double ratio = 1;  // of the note's frequency
    double level = 1;
    double halfLife = 0;  // seconds; 0 holds the level
};

// Times are in seconds.
struct Instrument {
    std::vector<Partial> partials;
    double noise = 0;       // the level of a hiss around the note's frequency
    double noiseFocus = 1;  // from 0.5, a wide rush, to 50, nearly a whistle
    double noiseHalfLife = 0;
    double attack = 0.003;
    double release = 0.05;     // how long a note rings on after its last step
    double vibrato = 0;        // semitones either way
    double vibratoRate = 5.5;  // hertz
};

struct Track {
    Instrument instrument;
    double gain = 1;
    Score score;
};

struct Recipe {
    double step = 0.1;    // seconds
    double loudness = 0;  // decibels above or below the level that all sounds share
    double reverb = 0;
    bool loop = false;
    std::vector<Track> tracks;

    // The length of the longest track.
    int Steps() const;
};

// Reads "sounds/NAME.toml", as docs/sound.md describes it. Throws AssetError.
Recipe LoadRecipe(const Assets& assets, const std::string& name);

}  // namespace frostrow::synth
