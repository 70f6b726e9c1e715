/*
 * Turns messages into packets and back. Packer and Unpacker each keep a RecentMessages and must
 * add the same messages to it in the same order, or a slot number would stand for different bytes
 * at the two ends. The first byte of an entry tells a repeat, a message to remember and a message
 * sent once apart.
 */
#include "engine/net/packets.h"

#include <algorithm>

#include "engine/net/codec.h"

namespace frostrow {
namespace {

// An entry starts with the slot that it repeats, or with one of these before its length and bytes.
constexpr std::uint8_t kRemember = 254;
constexpr std::uint8_t kOnce = 255;
// Slots run from 0 to 199, so none can be mistaken for a marker.
static_assert(RecentMessages::kCapacity <= kRemember);

}  // namespace

void RecentMessages::Add(ByteView message) {
    if (next == messages.size()) messages.emplace_back();
    messages[next].assign(message.begin(), message.end());
    // The list grows to 200 entries; then `next` is back at 0 and the oldest is overwritten in
    // place.
    next = (next + 1) % kCapacity;
}

std::optional<std::size_t> RecentMessages::Find(ByteView message) const {
    for (std::size_t slot = 0; slot < messages.size(); ++slot) {
        if (std::ranges::equal(messages[slot], message)) return slot;
    }
    return std::nullopt;
}

void Packer::Add(ByteView message, Repeats repeats) {
    const bool remember = repeats == Repeats::Likely && message.size() <= RecentMessages::kLongest;
    Bytes entry;
    Writer writer(entry);
    if (const auto slot = remember ? recent.Find(message) : std::nullopt) {
        // A repeat does not renew its slot's age. Unpack does not add it again either, which keeps
        // both ends equal.
        writer.WritePlain(*slot, 1);
    } else {
        writer.WritePlain(remember ? kRemember : kOnce, 1);
        writer.WritePacked(message.size());
        writer.WriteBytes(message);
        if (remember) recent.Add(message);
    }

    // An entry is never split. With 1190 bytes in the last packet, an entry of 11 would make 1201,
    // so it opens a new one.
    if (packets.empty() || packets.back().size() + entry.size() > kPacketBytes) packets.emplace_back();
    Writer(packets.back()).WriteBytes(entry);
}

std::optional<std::vector<Bytes>> Unpacker::Unpack(ByteView packet) {
    std::vector<Bytes> messages;
    for (Reader reader(packet); !reader.Done();) {
        // Packer puts an entry into an oversized packet only as its sole content, so a second one
        // there is malformed.
        if (!messages.empty() && packet.size() > kPacketBytes) return std::nullopt;

        const std::uint64_t lead = reader.ReadPlain(1);
        // Null for both markers, which lie beyond the capacity, and for an unfilled slot, which
        // Require turns down below.
        if (const Bytes* repeated = recent.At(lead)) {
            messages.push_back(*repeated);
            continue;
        }
        const ByteView message = reader.ReadBytes(reader.ReadPacked());
        const bool remember = lead == kRemember && message.size() <= RecentMessages::kLongest;
        if (!reader.Require(remember || lead == kOnce)) return std::nullopt;
        if (remember) recent.Add(message);
        messages.emplace_back(message.begin(), message.end());
    }
    return messages;
}

}  // namespace frostrow
