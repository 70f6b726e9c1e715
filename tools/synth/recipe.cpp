/*
 * Turns a sound's TOML file into a Recipe, checking it on the way. LoadRecipe parses the shared
 * instruments first, then the sound's own file, whose tracks each copy the instrument they name.
 * Numbers go through one range check, and the notes of a track go to ParseScore. A broken rule
 * ends the load with an AssetError that carries the path and a line, so a half-read recipe is
 * never returned.
 */
#include "synth/recipe.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <fmt/format.h>
#include <toml++/toml.h>

namespace frostrow::synth {
namespace {

constexpr const char* kInstrumentsFile = "sounds/shared/instruments.toml";
constexpr double kMaxSeconds = 180;
// An edge any steeper is heard as a click.
constexpr double kShortestEdge = 0.001;

using Instruments = std::map<std::string, Instrument, std::less<>>;

int LineOf(const toml::node& node) { return static_cast<int>(node.source().begin.line); }

// A recipe or the list of instruments, read so that every complaint names its line.
class SoundFile final {
public:
    SoundFile(const Assets& assets, std::string path) : path(std::move(path)) {
        try {
            // The parameter `path` hides the member here and has already been moved from, so the
            // member must be reached through `this`.
            root = toml::parse(assets.Read(this->path));
        } catch (const toml::parse_error& error) {
            throw AssetError(this->path, static_cast<int>(error.source().begin.line), error.description());
        }
    }

    Instruments ReadInstruments() const {
        Instruments instruments;
        for (const auto& [name, node] : root) {
            if (!node.is_table()) Refuse(node, "each instrument begins with [its_name]");
            // Every instrument in the list is checked, so a mistake in one stops even the sounds
            // that don't use it.
            instruments.emplace(name.str(), ReadInstrument(*node.as_table()));
        }
        return instruments;
    }

    Recipe ReadRecipe(const Instruments& instruments) const {
        // Without this check, a misspelt optional key would leave its default in force unnoticed.
        AllowOnly(root, {"step", "bar", "loudness", "reverb", "loop", "track"});
        Recipe recipe;
        ReadNumber(root, "step", 0.005, 2, recipe.step);
        ReadNumber(root, "loudness", -12, 3, recipe.loudness);
        ReadNumber(root, "reverb", 0, 1, recipe.reverb);
        if (const toml::node* loop = root.get("loop")) {
            if (!loop->is_boolean()) Refuse(*loop, "'loop' must be true or false");
            recipe.loop = loop->value_or(false);
        }
        // 0 lies outside the range that the file may give, so it can only mean that the key is
        // absent. ParseScore then checks no bar lines.
        double bar = 0;
        ReadNumber(root, "bar", 1, 64, bar);

        const toml::node& tracks = Require(root, "track");
        if (!tracks.is_array_of_tables()) Refuse(tracks, "each track begins with [[track]]");
        for (const toml::node& track : *tracks.as_array())
            recipe.tracks.push_back(ReadTrack(*track.as_table(), instruments, static_cast<int>(bar)));
        CheckLengths(recipe, *tracks.as_array());
        return recipe;
    }

private:
    [[noreturn]] void Refuse(const toml::node& node, std::string_view reason) const {
        throw AssetError(path, LineOf(node), reason);
    }

    void AllowOnly(const toml::table& table, std::initializer_list<std::string_view> keys) const {
        for (const auto& [key, value] : table) {
            if (std::ranges::count(keys, key.str()) == 0)
                Refuse(value, fmt::format("unknown key '{}'", key.str()));
        }
    }

    const toml::node& Require(const toml::table& table, std::string_view key) const {
        const toml::node* node = table.get(key);
        // A missing key has no node of its own, so the complaint points at the table. Refuse
        // doesn't return, which keeps the dereference below from meeting null.
        if (!node) Refuse(table, fmt::format("'{}' is missing", key));
        return *node;
    }

    double Number(const toml::node& node, std::string_view name, double min, double max) const {
        // What is not a number becomes NaN, which fails both comparisons. Hence the negated test:
        // NaN would slip through `value < min || value > max`.
        const double value = node.value_or(std::nan(""));
        if (!(value >= min && value <= max))
            Refuse(node, fmt::format("'{}' must be {} to {}", name, min, max));
        return value;
    }

    // Leaves `value` alone when the key is absent.
    void ReadNumber(const toml::table& table, std::string_view key, double min, double max,
                    double& value) const {
        if (const toml::node* node = table.get(key)) value = Number(*node, key, min, max);
    }

    Partial ReadPartial(const toml::node& node) const {
        const toml::array* row = node.as_array();
        if (!row || row->size() != 3) Refuse(node, "a partial is [ratio, level, half-life]");
        return {.ratio = Number((*row)[0], "ratio", 0.25, 32),
                .level = Number((*row)[1], "level", 0, 1),
                .halfLife = Number((*row)[2], "half-life", 0, 10)};
    }

    Instrument ReadInstrument(const toml::table& table) const {
        AllowOnly(table, {"partials", "noise", "noise_focus", "noise_half_life", "attack", "release",
                          "vibrato", "vibrato_rate"});
        Instrument instrument;
        if (const toml::node* partials = table.get("partials")) {
            if (!partials->is_array()) Refuse(*partials, "'partials' must be a list");
            for (const toml::node& row : *partials->as_array())
                instrument.partials.push_back(ReadPartial(row));
        }
        ReadNumber(table, "noise", 0, 1, instrument.noise);
        // AddNoise divides by the focus, and Shape by the attack and the release, so the lower
        // limits of these three must stay above zero.
        ReadNumber(table, "noise_focus", 0.5, 50, instrument.noiseFocus);
        ReadNumber(table, "noise_half_life", 0, 10, instrument.noiseHalfLife);
        ReadNumber(table, "attack", kShortestEdge, 2, instrument.attack);
        ReadNumber(table, "release", kShortestEdge, 2, instrument.release);
        ReadNumber(table, "vibrato", 0, 12, instrument.vibrato);
        ReadNumber(table, "vibrato_rate", 0.1, 60, instrument.vibratoRate);
        return instrument;
    }

    Track ReadTrack(const toml::table& table, const Instruments& instruments, int bar) const {
        AllowOnly(table, {"instrument", "gain", "notes"});
        const toml::node& name = Require(table, "instrument");
        const auto instrument = instruments.find(name.value_or(std::string_view()));
        if (instrument == instruments.end())
            Refuse(name, fmt::format("no such instrument in {}", kInstrumentsFile));

        const toml::node& notes = Require(table, "notes");
        const std::string_view text = notes.value_or(std::string_view());
        // Counted from the end, because TOML drops a line break that follows the opening quotes.
        const int firstLine = static_cast<int>(notes.source().end.line - std::ranges::count(text, '\n'));
        Track track{.instrument = instrument->second, .score = ParseScore(text, bar, path, firstLine)};
        // A note lasts at least one step, so a track that passes has a length above zero, by which
        // CheckLengths and the mixer divide. Notes that are not a string arrive as empty text and
        // are refused here too.
        if (track.score.notes.empty()) Refuse(notes, "the track has no notes");
        ReadNumber(table, "gain", 0.01, 4, track.gain);
        return track;
    }

    void CheckLengths(const Recipe& recipe, const toml::array& tracks) const {
        for (std::size_t i = 0; i < tracks.size(); ++i) {
            // The recipe's tracks were appended in file order, so one index serves both lists.
            const int steps = recipe.tracks[i].score.steps;
            if (steps * recipe.step > kMaxSeconds)
                Refuse(tracks[i], fmt::format("the track is longer than {} seconds", kMaxSeconds));
            // In a loop of 64 steps, a track of 16 plays four times. One of 24 would fit twice and
            // leave the last 16 steps without it.
            if (recipe.loop && recipe.Steps() % steps != 0)
                Refuse(tracks[i],
                       fmt::format("{} steps do not go evenly into the loop's {}", steps, recipe.Steps()));
        }
    }

    std::string path;
    toml::table root;
};

}  // namespace

int Recipe::Steps() const {
    int steps = 0;
    for (const Track& track : tracks) steps = std::max(steps, track.score.steps);
    return steps;
}

Recipe LoadRecipe(const Assets& assets, const std::string& name) {
    // This SoundFile is gone after the statement, so the map has to own its names and instruments
    // rather than point into the parsed file.
    const Instruments instruments = SoundFile(assets, kInstrumentsFile).ReadInstruments();
    return SoundFile(assets, fmt::format("sounds/{}.toml", name)).ReadRecipe(instruments);
}

}  // namespace frostrow::synth
