#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/base/bytes.h"

// Packs the messages of one direction of one connection. Actors repeat the same call every frame, so
// both ends remember the recent ones, and a repeat travels as a single byte.
namespace frostrow {

// Fits a datagram on any local network. Only a message that is longer by itself makes a longer packet.
inline constexpr std::size_t kPacketBytes = 1200;

// What both ends remember; the oldest message makes way for a new one.
class RecentMessages {
public:
    static constexpr std::size_t kCapacity = 200;
    static constexpr std::size_t kLongest = 64;

    void Add(ByteView message);
    std::optional<std::size_t> Find(ByteView message) const;
    // Null for a slot that was never filled.
    const Bytes* At(std::size_t slot) const { return slot < messages.size() ? &messages[slot] : nullptr; }

private:
    std::vector<Bytes> messages;
    std::size_t next = 0;
};

class Packer {
public:
    enum class Repeats { Unlikely, Likely };

    void Add(ByteView message, Repeats repeats);
    // All that was added since the last time. Every packet must reach the unpacker, in this order.
    std::vector<Bytes> TakePackets() { return std::exchange(packets, {}); }

private:
    RecentMessages recent;
    std::vector<Bytes> packets;
};

class Unpacker {
public:
    // Empty for a malformed packet. The two ends then no longer remember the same, so the connection
    // cannot go on.
    std::optional<std::vector<Bytes>> Unpack(ByteView packet);

private:
    RecentMessages recent;
};

}  // namespace frostrow
