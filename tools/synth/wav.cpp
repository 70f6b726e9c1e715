/*
 * Packs samples into a WAV file held in a string, building the inner chunks first because each
 * chunk states the size of its content.
 */
#include "synth/wav.h"

#include <algorithm>
#include <cstdint>

namespace frostrow::synth {
namespace {

constexpr int kPcmFormat = 1;
constexpr int kChannels = 1;
constexpr int kBytesPerSample = 2;

std::string LittleEndian(std::int64_t value, int size) {
    std::string bytes;
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
    return bytes;
}

std::string Chunk(const std::string& name, const std::string& content) {
    // The size leaves out the eight bytes of the name and the size itself. Chunks of odd length
    // would need a padding byte, but two bytes a sample keep these even.
    return name + LittleEndian(std::ssize(content), 4) + content;
}

}  // namespace

std::string EncodeWav(const Samples& samples) {
    const std::string format = LittleEndian(kPcmFormat, 2) + LittleEndian(kChannels, 2) +
                               LittleEndian(kSampleRate, 4) + LittleEndian(kSampleRate * kBytesPerSample, 4) +
                               LittleEndian(kBytesPerSample, 2) + LittleEndian(8 * kBytesPerSample, 2);
    std::string data;
    // Clamping keeps a sample beyond full scale from wrapping round to the opposite sign. -1
    // becomes -32767, the mirror of 1.
    for (const float sample : samples)
        data += LittleEndian(std::lround(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX), kBytesPerSample);
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
}

}  // namespace frostrow::synth
