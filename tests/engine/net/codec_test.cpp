/*
 * Pins the byte format that devices exchange, from single values through hashed operation names to
 * packets, and the parsing of addresses. Values are checked against literal bytes in both
 * directions, so a change that alters writer and reader alike still fails. Packer and Unpacker are
 * tested as a pair, because what one packet may leave out depends on the packets before it.
 */
#include "engine/net/codec.h"

#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/net/packets.h"
#include "engine/ports/address.h"

namespace frostrow {
namespace {

using testing::ElementsAre;
using testing::Optional;
using testing::SizeIs;

enum class Suit { Clubs, Hearts };
// Gives the reader the bound for Suit: values 0 and 1 are accepted, others refused.
constexpr int EnumCount(Suit) { return 2; }

template <class T>
void ExpectEncoding(const T& value, const Bytes& expected) {
    Bytes bytes;
    Writer(bytes).Write(value);
    EXPECT_EQ(bytes, expected);
    Reader reader(expected);
    EXPECT_EQ(reader.Read<T>(), value);
    // Reading must use up all the bytes, not merely give the right value.
    EXPECT_TRUE(reader.Done());
}

template <class T>
bool Reads(const Bytes& bytes) {
    Reader reader(bytes);
    reader.Read<T>();
    return reader.Ok();
}

TEST(Codec, PacksUnsignedNumbersAtEveryChangeOfLength) {
    // The cases sit on both sides of a change of length. Up to 240 the byte is the value; 2287 is
    // 240 + 7 * 256 + 255, its first byte being 241 + 7. After 249 come two bytes, high byte
    // first, counted from 2288; from 250 on, the value follows low byte first.
    const std::pair<std::uint64_t, Bytes> cases[] = {
        {240, {240}},
        {241, {241, 1}},
        {2287, {248, 255}},
        {2288, {249, 0, 0}},
        {67823, {249, 255, 255}},
        {67824, {250, 0xf0, 0x08, 0x01}},
        {1 << 24, {251, 0, 0, 0, 1}},
        {~std::uint64_t{0}, {255, 255, 255, 255, 255, 255, 255, 255, 255}},
    };
    for (const auto& [value, expected] : cases) {
        Bytes bytes;
        Writer(bytes).WritePacked(value);
        EXPECT_EQ(bytes, expected) << value;
        EXPECT_EQ(Reader(expected).ReadPacked(), value);
    }
}

TEST(Codec, EncodesEveryKindOfValue) {
    // Signed numbers are folded so that small negatives stay short: n becomes 2n, and -n becomes
    // 2n - 1. So 150 is packed as 300, which is 241 and 300 - 240 = 60.
    ExpectEncoding(150, {241, 60});
    ExpectEncoding(-1, {1});
    ExpectEncoding(std::numeric_limits<std::int32_t>::min(), {251, 255, 255, 255, 255});
    ExpectEncoding(std::int64_t{1} << 32, {252, 0, 0, 0, 0, 2});
    ExpectEncoding(1.5f, {0, 0, 0xc0, 0x3f});
    ExpectEncoding(true, {1});
    ExpectEncoding(Suit::Hearts, {2});
    // A text is preceded by its byte count plus one in two bytes, low byte first, which leaves 0
    // for an absent text and 1 for an empty one.
    ExpectEncoding(std::string(), {1, 0});
    ExpectEncoding(std::string("né"), {4, 0, 'n', 0xc3, 0xa9});
    ExpectEncoding(std::optional<std::string>(), {0, 0});
}

TEST(Codec, RefusesUnsoundValues) {
    EXPECT_FALSE(Reads<int>({}));
    EXPECT_FALSE(Reads<int>({249, 0}));
    // This is 2^32, a sound 64-bit value but too large for an int.
    EXPECT_FALSE(Reads<int>({252, 0, 0, 0, 0, 2}));
    EXPECT_FALSE(Reads<bool>({2}));
    // Enums are folded like signed numbers, so 4 is the value 2, past the last suit, and 1 is -1.
    EXPECT_FALSE(Reads<Suit>({4}));
    EXPECT_FALSE(Reads<Suit>({1}));
    // Infinity, then NaN: only finite floats are accepted.
    EXPECT_FALSE(Reads<float>({0, 0, 0x80, 0x7f}));
    EXPECT_FALSE(Reads<float>({0, 0, 0xc0, 0x7f}));
    EXPECT_FALSE(Reads<std::string>({3, 0, 'a'}));
    EXPECT_FALSE(Reads<std::string>({2, 0, 0xff}));
}

TEST(Codec, RefusesToWriteAnOverlongText) {
    Bytes bytes;
    Writer writer(bytes);
    writer.Write(std::string(32767, 'a'));
    EXPECT_TRUE(writer.Ok());
    writer.Write(std::string(32768, 'a'));
    EXPECT_FALSE(writer.Ok());
}

TEST(Codec, IdentifiesAnOperationByItsClassAndName) {
    EXPECT_EQ(NameHash("UIFruitLevel"), 976'189'211u);
    // Compared as signed because the hash has its top bit set.
    EXPECT_EQ(static_cast<std::int32_t>(NameHash("RpcSetFruit")), -274'161'344);
    EXPECT_EQ(OperationId("UIFruitLevel", "RpcSetFruit"), 0x42EBA74D);
}

TEST(Packets, SendARepeatedMessageAsOneByte) {
    const Bytes call(20, 7);
    Packer packer;
    Unpacker unpacker;
    packer.Add(call, Packer::Repeats::Likely);
    // The first packet has to be unpacked before the second, so that both sides remember the call.
    ASSERT_TRUE(unpacker.Unpack(packer.TakePackets().at(0)));

    packer.Add(call, Packer::Repeats::Likely);
    const auto packets = packer.TakePackets();
    ASSERT_THAT(packets, ElementsAre(SizeIs(1)));
    EXPECT_THAT(unpacker.Unpack(packets[0]), Optional(ElementsAre(call)));
}

TEST(Packets, DeliverEverythingInOrderWhileTheMemoryTurnsOver) {
    Packer packer;
    std::vector<Bytes> sent;
    for (std::size_t i = 0; i < 3000; ++i) {
        // Messages 5, 1005 and 2005 are twice as long as a packet and have to be split; the others
        // have 0, 40 or 80 bytes, so empty ones are covered too.
        const std::size_t length = i % 1000 == 5 ? 2 * kPacketBytes : i % 3 * 40;
        sent.emplace_back(length, static_cast<std::uint8_t>(i * i % 509));
        packer.Add(sent.back(), i % 7 == 0 ? Packer::Repeats::Unlikely : Packer::Repeats::Likely);
    }

    Unpacker unpacker;
    std::vector<Bytes> received;
    for (const Bytes& packet : packer.TakePackets()) {
        // One Unpacker takes all the packets in order; value() throws if any of them is refused.
        const auto messages = unpacker.Unpack(packet).value();
        received.insert(received.end(), messages.begin(), messages.end());
    }
    EXPECT_EQ(received, sent);
}

TEST(Packets, RefuseWhatNoPackerWrites) {
    Bytes flood{254, 1, 9};
    flood.resize(kPacketBytes + 1);
    for (const Bytes& packet : {Bytes{0}, Bytes{255, 3, 1}, Bytes{254}, flood}) {
        // Each packet meets a fresh Unpacker, which has no earlier message to repeat. The flood is
        // one byte longer than kPacketBytes.
        EXPECT_FALSE(Unpacker().Unpack(packet));
    }
}

TEST(Address, ParsesOnlyCompleteAddresses) {
    EXPECT_THAT(Uri::Parse("frostrow://phone:7777/a"), Optional(Uri{"frostrow", "phone", 7777, "/a"}));
    // Missing in turn: everything, the scheme, the port, the host; then a port above 65535 and a
    // line break in the host.
    for (const char* text : {"", "phone:7777", "x://phone", "x://:1", "x://phone:70000", "x://ph\none:1"}) {
        EXPECT_FALSE(Uri::Parse(text)) << text;
    }
    EXPECT_EQ(Endpoint::From("192.168.0.20", 1).value().Host(), "192.168.0.20");
    for (const char* host : {"example.org", "1.2.3", "1.2.3.256", "1.2.3.4.", "1..3.4"}) {
        EXPECT_FALSE(Endpoint::From(host, 1)) << host;
    }
}

}  // namespace
}  // namespace frostrow
