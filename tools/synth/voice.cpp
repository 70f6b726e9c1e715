/*
 * Makes the samples of a single tone. Play works out the tone's frequency at every sample once,
 * and the partials and the noise all follow that curve while they add themselves to one buffer.
 * Shape comes last, so that its fades cover the whole sum.
 */
#include "synth/voice.h"

#include <algorithm>
#include <numbers>
#include <random>

namespace frostrow::synth {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kConcertPitch = 440;
// Turns a sample. Anything nearer to one half would fold back as a stray tone.
constexpr double kHighestFrequency = 0.45;

// The tone's frequency at each of `count` samples, in turns a sample.
std::vector<double> Frequencies(const Instrument& instrument, const Tone& tone, double held,
                                std::size_t count) {
    // Needs at least one pitch, or the subtraction wraps round. ParseScore sees to that.
    const std::size_t last = tone.pitches.size() - 1;
    std::vector<double> frequencies(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        // With three pitches held for 1 second, 0.75 seconds gives 1.5, halfway from the second to
        // the third. Through the release it stays at `last`, which is why the index after `from`
        // is capped below.
        const double glide = std::min(time / held, 1.0) * static_cast<double>(last);
        const auto from = static_cast<std::size_t>(glide);
        const double pitch = std::lerp(tone.pitches[from], tone.pitches[std::min(from + 1, last)],
                                       glide - static_cast<double>(from));
        const double vibrato = instrument.vibrato * std::sin(kTurn * instrument.vibratoRate * time);
        frequencies[i] = kConcertPitch * std::exp2((pitch + vibrato) / 12) / kSampleRate;
    }
    return frequencies;
}

// What a level is multiplied by from one sample to the next.
double Decay(double halfLife) { return halfLife > 0 ? std::exp2(-1 / (halfLife * kSampleRate)) : 1; }

void AddPartial(Samples& samples, const Partial& partial, const std::vector<double>& frequencies) {
    // One sample too high drops the partial for the whole tone, rather than cutting it off in
    // mid-glide. At a steady 440 Hz a ratio of 32 gives 0.44 and stays; at 880 Hz it goes.
    if (std::ranges::max(frequencies) * partial.ratio > kHighestFrequency) return;
    const double decay = Decay(partial.halfLife);
    double level = partial.level;
    double phase = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] += static_cast<float>(level * std::sin(kTurn * phase));
        // The phase is summed step by step, because multiplying time by a changing frequency would
        // make the wave jump.
        phase += frequencies[i] * partial.ratio;
        level *= decay;
    }
}

// White noise through a state-variable band-pass filter that follows the tone.
void AddNoise(Samples& samples, const Instrument& instrument, const std::vector<double>& frequencies) {
    // The default seed gives the same hiss on each run, so a recipe always renders alike.
    std::mt19937 random;
    const double damping = 1 / instrument.noiseFocus;
    const double decay = Decay(instrument.noiseHalfLife);
    double level = instrument.noise;
    double bandState = 0;
    double lowState = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double white = 2.0 * static_cast<double>(random()) / std::mt19937::max() - 1;
        // The tangent shoots up towards half a turn a sample, so the noise is held at the limit
        // where a partial would be dropped.
        const double slope = std::tan(kTurn / 2 * std::min(frequencies[i], kHighestFrequency));
        // Solved for the current sample from the two states the last one left, which are then
        // moved on for the next.
        const double band = (bandState + slope * (white - lowState)) / (1 + slope * (slope + damping));
        bandState = 2 * band - bandState;
        lowState += 2 * slope * band;
        // A narrow or low band holds little of the noise's power, which the root makes up for.
        samples[i] += static_cast<float>(level * band * std::sqrt(damping / slope));
        level *= decay;
    }
}

void Shape(Samples& samples, const Instrument& instrument) {
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Halfway through the attack the gain is 0.5, on a curve that is level at both ends.
        // Halfway through the release it is 0.25. The fall is measured from the last sample, which
        // is therefore exactly zero, and it overlaps the rise when the attack outlasts the held
        // steps.
        const double rise = std::min(static_cast<double>(i) / kSampleRate / instrument.attack, 1.0);
        const double fall =
            std::min(static_cast<double>(samples.size() - 1 - i) / kSampleRate / instrument.release, 1.0);
        samples[i] *= static_cast<float>(rise * rise * (3 - 2 * rise) * fall * fall);
    }
}

}  // namespace

Samples Play(const Instrument& instrument, const Tone& tone, double step) {
    const double held = tone.steps * step;
    Samples samples(SampleCount(held + instrument.release));
    const std::vector<double> frequencies = Frequencies(instrument, tone, held, samples.size());
    for (const Partial& partial : instrument.partials) AddPartial(samples, partial, frequencies);
    if (instrument.noise > 0) AddNoise(samples, instrument, frequencies);
    Shape(samples, instrument);
    return samples;
}

}  // namespace frostrow::synth
