#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/bytes.h"
#include "engine/base/math.h"

// The value encodings of sessions and of discovery; docs/network.md lists them.
namespace frostrow {

inline constexpr std::size_t kMaxTextBytes = 32767;

// An enum travels once `EnumCount(E)`, declared beside it, says how many values it has from 0 up.
template <class E>
concept WireEnum = std::is_enum_v<E> && requires(E value) {
    EnumCount(value);
};

// Appends to a buffer that it does not own.
class Writer {
public:
    explicit Writer(Bytes& buffer) : buffer(buffer) {}

    void Write(bool value) { buffer.push_back(value ? 1 : 0); }
    void Write(std::int32_t value) { Write(static_cast<std::int64_t>(value)); }
    void Write(std::int64_t value);
    void Write(float value);
    void Write(Vec2 value);
    void Write(const std::string& text);
    void Write(const std::optional<std::string>& text);
    void Write(const char*) = delete;
    void Write(WireEnum auto value) { Write(static_cast<std::int32_t>(value)); }

    void WritePacked(std::uint64_t value);
    // The lowest `count` bytes, least significant first.
    void WritePlain(std::uint64_t value, int count);
    void WriteBytes(ByteView bytes) { buffer.insert(buffer.end(), bytes.begin(), bytes.end()); }

    // False once a text was too long; the buffer is then of no use.
    bool Ok() const { return ok; }

private:
    Bytes& buffer;
    bool ok = true;
};

// Reads what a stranger wrote. The first truncated or unsound value fails the reader for good, and
// from then on it gives zeros, so a caller reads all its values and asks once.
class Reader {
public:
    explicit Reader(ByteView bytes) : rest(bytes) {}

    void Read(bool& value);
    void Read(std::int32_t& value);
    void Read(std::int64_t& value);
    // Only finite numbers pass.
    void Read(float& value);
    void Read(Vec2& value);
    // Only valid UTF-8 passes. A missing text reads as empty.
    void Read(std::string& text);
    void Read(std::optional<std::string>& text);
    template <WireEnum E>
    void Read(E& value) {
        const auto number = Read<std::int32_t>();
        value = static_cast<E>(Require(number >= 0 && number < EnumCount(E{})) ? number : 0);
    }
    template <class T>
    T Read() {
        T value{};
        Read(value);
        return value;
    }

    std::uint64_t ReadPacked();
    std::uint64_t ReadPlain(int count);
    ByteView ReadBytes(std::uint64_t count);

    // Fails the reader unless the condition holds; returns Ok().
    bool Require(bool condition) { return ok = ok && condition; }
    bool Ok() const { return ok; }
    // All was sound and nothing is left over.
    bool Done() const { return ok && rest.empty(); }

private:
    ByteView rest;
    bool ok = true;
};

// The names of classes and operations are ASCII, so each character is one UTF-16 code unit.
constexpr std::uint32_t NameHash(std::string_view name) {
    std::uint32_t hash = 23;
    for (const char c : name) hash = hash * 31 + static_cast<std::uint8_t>(c);
    return hash;
}

// What a remote operation is called on the wire. `className` is the full name of the declaring class.
constexpr std::int32_t OperationId(std::string_view className, std::string_view operation) {
    return static_cast<std::int32_t>(NameHash(className) * 503 + NameHash(operation));
}

}  // namespace frostrow
