/*
 * Turns the text of a track into notes with a start and a length in steps. ParseScore cuts the
 * text into rows and words, counts lines for its complaints and checks the bar lines itself. Other
 * words go to Append, which places them at `score.steps`, the running end of the score, and then
 * moves that end on.
 */
#include "synth/score.h"

#include <charconv>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "engine/ports/assets.h"

namespace frostrow::synth {
namespace {

// Each letter stands at its distance in semitones from C.
constexpr std::string_view kOctave = "C D EF G A B";
constexpr int kSemitones = 12;
// A4 counted in semitones from C0: four octaves, and A stands at index 9 of kOctave.
constexpr int kConcertA = 4 * kSemitones + 9;
constexpr int kMaxNoteSteps = 999;

std::vector<std::string_view> Split(std::string_view text, char separator) {
    // There is always at least one piece, and separators side by side give empty ones. ParseScore
    // skips those between words, while "C4+" fails because ParsePitch refuses the empty name.
    std::vector<std::string_view> pieces;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    pieces.push_back(text);
    return pieces;
}

std::optional<int> ParseNumber(std::string_view text, int min, int max) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Comparing `end` refuses trailing characters, as in "4x", which from_chars would leave
    // unread.
    if (error != std::errc() || end != text.data() + text.size() || value < min || value > max)
        return std::nullopt;
    return value;
}

std::optional<int> ParsePitch(std::string_view text) {
    if (text.size() < 2) return std::nullopt;
    // The gaps in kOctave cannot match, because words have already been split at spaces.
    const std::size_t letter = kOctave.find(text[0]);
    const int accidental = (text[1] == '#') - (text[1] == 'b');
    const std::optional<int> octave = ParseNumber(text.substr(accidental == 0 ? 1 : 2), 0, 8);
    if (letter == kOctave.npos || !octave) return std::nullopt;
    // "F#5" gives 60 + 5 + 1 - 57 = 9, and "C4" gives 48 - 57 = -9.
    return *octave * kSemitones + static_cast<int>(letter) + accidental - kConcertA;
}

// Appends a note, a chord or a rest; false when the word is none of these.
bool Append(Score& score, std::string_view word) {
    const std::size_t colon = word.find(':');
    const std::optional<int> steps =
        colon == word.npos ? 1 : ParseNumber(word.substr(colon + 1), 1, kMaxNoteSteps);
    if (!steps) return false;

    if (const std::string_view chord = word.substr(0, colon); chord != "-") {
        for (const std::string_view glide : Split(chord, '+')) {
            Tone tone{.steps = *steps};
            for (const std::string_view name : Split(glide, '>')) {
                const std::optional<int> pitch = ParsePitch(name);
                if (!pitch) return false;
                tone.pitches.push_back(*pitch);
            }
            score.notes.push_back({score.steps, std::move(tone)});
        }
    }
    // Added once a word, so the notes of a chord start together and a rest only moves the end.
    // "C4+E4:3 A4" starts its notes at 0, 0 and 3.
    score.steps += *steps;
    return true;
}

}  // namespace

Score ParseScore(std::string_view text, int bar, std::string_view file, int firstLine) {
    Score score;
    int line = firstLine;
    for (const std::string_view row : Split(text, '\n')) {
        for (const std::string_view word : Split(row, ' ')) {
            if (word == "|") {
                // Steps count from the start of the score, so a missing bar line goes unnoticed,
                // as long as those present stand at multiples of `bar`.
                if (bar > 0 && score.steps % bar != 0)
                    throw AssetError(file, line, fmt::format("a bar must have {} steps", bar));
            } else if (!word.empty() && !Append(score, word)) {
                throw AssetError(file, line, fmt::format("'{}' is not a note", word));
            }
        }
        ++line;
    }
    return score;
}

}  // namespace frostrow::synth
