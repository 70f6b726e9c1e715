#include "synth/mix.h"

#include <algorithm>
#include <array>
#include <map>

#include "synth/voice.h"

namespace frostrow::synth {
namespace {

constexpr double kCommonLoudness = -16;
constexpr double kLoudnessWindow = 0.1;
// Room for the longest release and for the reverb that follows it.
constexpr double kTailSeconds = 4;
// An effect ends where it has sunk below this share of its peak.
constexpr float kInaudible = 0.008f;
constexpr double kFadeSeconds = 0.03;

// In samples. They are primes, so that their echoes never pile up into a pitch.
constexpr std::array<std::size_t, 6> kEchoDelays = {887, 1009, 1123, 1237, 1361, 1493};
constexpr std::array<std::size_t, 3> kDiffusionDelays = {347, 163, 59};
constexpr float kEchoFeedback = 0.78f;
constexpr float kEchoBrightness = 0.6f;
constexpr float kDiffusion = 0.6f;

void AddTrack(Samples& mix, const Track& track, const Recipe& recipe) {
    const int repeats = recipe.loop ? recipe.Steps() / track.score.steps : 1;
    const auto gain = static_cast<float>(track.gain);
    std::map<Tone, Samples> played;
    for (const Note& note : track.score.notes) {
        Samples& sound = played[note.tone];
        if (sound.empty()) sound = Play(track.instrument, note.tone, recipe.step);
        for (int repeat = 0; repeat < repeats; ++repeat) {
            float* out = &mix[SampleCount((repeat * track.score.steps + note.start) * recipe.step)];
            for (const float sample : sound) *out++ += gain * sample;
        }
    }
}

// Echoes that grow duller with each return, side by side, then smeared by all-pass filters in a row.
void AddReverb(Samples& mix, float amount) {
    Samples wet(mix.size());
    for (const std::size_t delay : kEchoDelays) {
        Samples line = mix;
        float dulled = 0;
        for (std::size_t i = delay; i < line.size(); ++i) {
            dulled += kEchoBrightness * (line[i - delay] - dulled);
            line[i] += kEchoFeedback * dulled;
            wet[i] += dulled / kEchoDelays.size();
        }
    }
    for (const std::size_t delay : kDiffusionDelays) {
        Samples line(wet.size() + delay);
        for (std::size_t i = 0; i < wet.size(); ++i) {
            line[i + delay] = wet[i] + kDiffusion * line[i];
            wet[i] = line[i] - kDiffusion * line[i + delay];
        }
    }
    for (std::size_t i = 0; i < mix.size(); ++i) mix[i] += amount * wet[i];
}

// What rings on past the end is heard at the start, just as if the loop had played before.
void WrapTail(Samples& mix, std::size_t length) {
    for (std::size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
    mix.resize(length);
}

void TrimTail(Samples& mix) {
    const float floor = Peak(mix) * kInaudible;
    const auto lastHeard =
        std::find_if(mix.rbegin(), mix.rend(), [&](float s) { return std::abs(s) > floor; });
    const std::size_t fade = SampleCount(kFadeSeconds);
    mix.resize(static_cast<std::size_t>(mix.rend() - lastHeard) + fade);
    for (std::size_t i = 0; i < fade; ++i)
        mix[mix.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

void Level(Samples& mix, double loudness) {
    const float peak = Peak(mix);
    if (peak == 0) return;
    const auto wanted = static_cast<float>(std::pow(10, (loudness - Loudness(mix)) / 20));
    const float gain = std::min(wanted, kCeiling / peak);
    for (float& sample : mix) sample *= gain;
}

}  // namespace

Samples Mix(const Recipe& recipe) {
    const std::size_t length = SampleCount(recipe.Steps() * recipe.step);
    Samples mix(length + SampleCount(kTailSeconds));
    for (const Track& track : recipe.tracks) AddTrack(mix, track, recipe);
    if (recipe.reverb > 0) AddReverb(mix, static_cast<float>(recipe.reverb));
    if (recipe.loop) {
        WrapTail(mix, length);
    } else {
        TrimTail(mix);
    }
    Level(mix, kCommonLoudness + recipe.loudness);
    return mix;
}

float Peak(const Samples& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

double Loudness(const Samples& samples) {
    const std::size_t window = SampleCount(kLoudnessWindow);
    double energy = 0;
    double highest = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        highest = std::max(highest, energy);
    }
    return 10 * std::log10(highest / static_cast<double>(window));
}

}  // namespace frostrow::synth
