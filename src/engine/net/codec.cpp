/*
 * Writer appends values to a byte buffer and Reader takes them back in the same order, so the two
 * halves must mirror each other value by value. Whole numbers go through the packed form, floats
 * and text lengths through plain little-endian bytes. Every read ends in ReadBytes, which checks
 * what is left; after one failed check it hands out nothing more, and the readers above it turn
 * that into zeros.
 */
#include "engine/net/codec.h"

#include <bit>
#include <cmath>
#include <utility>

#include "engine/base/utf8.h"

namespace frostrow {
namespace {

// A packed number's first byte is the number itself, or says how it goes on.
constexpr std::uint64_t kMaxInOneByte = 240;
constexpr std::uint64_t kMaxInTwoBytes = 2287;
constexpr std::uint64_t kMaxInThreeBytes = 67823;
constexpr std::uint64_t kTwoByteLead = 241;
constexpr std::uint64_t kThreeByteLead = 249;
constexpr std::uint64_t kPlainLead = 250;
// The smallest value past the three-byte range, 67824, has 17 bits and so needs three plain bytes.
// Leads 250 to 255 thus announce 3 to 8 bytes.
constexpr int kFewestPlainBytes = 3;

}  // namespace

void Writer::Write(std::int64_t value) {
    // Zigzag keeps small negatives short: 0, -1, 1, -2 become 0, 1, 2, 3. The right shift yields
    // all ones for a negative value, which flips the other bits.
    WritePacked(static_cast<std::uint64_t>(value) << 1 ^ static_cast<std::uint64_t>(value >> 63));
}

void Writer::Write(float value) { WritePlain(std::bit_cast<std::uint32_t>(value), 4); }

void Writer::Write(Vec2 value) {
    Write(value.x);
    Write(value.y);
}

void Writer::Write(const std::string& text) {
    if (text.size() > kMaxTextBytes) {
        ok = false;
        return;
    }
    // The length travels plus one because 0 stands for a missing text; an empty one is 1. The
    // check above keeps the sum within two bytes.
    WritePlain(text.size() + 1, 2);
    buffer.insert(buffer.end(), text.begin(), text.end());
}

void Writer::Write(const std::optional<std::string>& text) {
    if (text) {
        Write(*text);
    } else {
        WritePlain(0, 2);
    }
}

void Writer::WritePacked(std::uint64_t value) {
    if (value <= kMaxInOneByte) {
        WritePlain(value, 1);
    } else if (value <= kMaxInTwoBytes) {
        // For 300 the excess is 60, written as 241, 60. The last value, 2287, gives 248, 255, just
        // below the next lead.
        const std::uint64_t excess = value - kMaxInOneByte;
        WritePlain(kTwoByteLead + excess / 256, 1);
        WritePlain(excess % 256, 1);
    } else if (value <= kMaxInThreeBytes) {
        const std::uint64_t excess = value - (kMaxInTwoBytes + 1);
        WritePlain(kThreeByteLead, 1);
        WritePlain(excess / 256, 1);
        WritePlain(excess % 256, 1);
    } else {
        const int count = (static_cast<int>(std::bit_width(value)) + 7) / 8;
        WritePlain(kPlainLead + static_cast<std::uint64_t>(count - kFewestPlainBytes), 1);
        WritePlain(value, count);
    }
}

void Writer::WritePlain(std::uint64_t value, int count) {
    for (int i = 0; i < count; ++i) buffer.push_back(static_cast<std::uint8_t>(value >> 8 * i));
}

void Reader::Read(bool& value) {
    const std::uint64_t byte = ReadPlain(1);
    value = Require(byte <= 1) && byte == 1;
}

void Reader::Read(std::int32_t& value) {
    const auto wide = Read<std::int64_t>();
    value = Require(std::in_range<std::int32_t>(wide)) ? static_cast<std::int32_t>(wide) : 0;
}

void Reader::Read(std::int64_t& value) {
    const std::uint64_t zigzag = ReadPacked();
    value = static_cast<std::int64_t>(zigzag >> 1 ^ (0 - (zigzag & 1)));
}

void Reader::Read(float& value) {
    const auto number = std::bit_cast<float>(static_cast<std::uint32_t>(ReadPlain(4)));
    value = Require(std::isfinite(number)) ? number : 0;
}

void Reader::Read(Vec2& value) {
    Read(value.x);
    Read(value.y);
}

void Reader::Read(std::string& text) { text = Read<std::optional<std::string>>().value_or(""); }

void Reader::Read(std::optional<std::string>& text) {
    text.reset();
    const std::uint64_t length = ReadPlain(2);
    if (length == 0 || !Require(length - 1 <= kMaxTextBytes)) return;
    const ByteView bytes = ReadBytes(length - 1);
    text.emplace(bytes.begin(), bytes.end());
    // This also covers a truncated text: the reader has failed by then, so Require is false
    // whatever the string holds.
    if (!Require(Utf8::IsValid(*text))) text.reset();
}

std::uint64_t Reader::ReadPacked() {
    const std::uint64_t lead = ReadPlain(1);
    if (lead <= kMaxInOneByte) return lead;
    if (lead >= kPlainLead) return ReadPlain(static_cast<int>(lead - kPlainLead) + kFewestPlainBytes);

    const bool three = lead == kThreeByteLead;
    const std::uint64_t high = three ? ReadPlain(1) : lead - kTwoByteLead;
    const std::uint64_t excess = high * 256 + ReadPlain(1);
    // A truncated number must come out as zero, not as the base plus whatever was read.
    return ok ? excess + (three ? kMaxInTwoBytes + 1 : kMaxInOneByte) : 0;
}

std::uint64_t Reader::ReadPlain(int count) {
    std::uint64_t value = 0;
    const ByteView bytes = ReadBytes(static_cast<std::uint64_t>(count));
    for (std::size_t i = 0; i < bytes.size(); ++i) value |= std::uint64_t{bytes[i]} << 8 * i;
    return value;
}

ByteView Reader::ReadBytes(std::uint64_t count) {
    if (!Require(count <= rest.size())) return {};
    const ByteView bytes = rest.first(count);
    rest = rest.subspan(count);
    return bytes;
}

}  // namespace frostrow
