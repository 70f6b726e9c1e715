#pragma once

#include <string_view>
#include <vector>

namespace frostrow::synth {

// What a note sounds like, wherever it stands.
struct Tone {
    // Semitones above the A of 440 Hz. The tone glides through them at an even pace.
    std::vector<int> pitches;
    int steps = 1;

    friend auto operator<=>(const Tone&, const Tone&) = default;
};

struct Note {
    int start = 0;  // in steps
    Tone tone;
};

struct Score {
    std::vector<Note> notes;
    int steps = 0;  // rests included
};

// Reads notes such as "C5 F#5:2 - | C4+E4:3 A4>A5". Bar lines must stand every `bar` steps, unless that
// is 0. Throws AssetError, counting the lines of `file` from `firstLine`.
Score ParseScore(std::string_view text, int bar, std::string_view file, int firstLine);

}  // namespace frostrow::synth
