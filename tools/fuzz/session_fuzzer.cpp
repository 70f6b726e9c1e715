// Slips any messages or packets into a room, or a campaign level, that two devices share, as if the other
// device had sent them: to the host as from its guest, and to the guest as from its host. Nothing may
// crash, leak or overflow; a session that ends is started again.
//
// An input is a series of chunks: a byte whose lowest bit names the receiver (1 the guest), whose next
// bit says that a whole packet follows rather than one message, and whose third bit, in the first chunk,
// chooses the room; then two bytes of length (least significant first), and that many bytes.
//
// With FROSTROW_FUZZ_SEEDS set to a folder, it writes what the devices really sent there, as inputs, and
// stops.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>

#include "drive/drive.h"
#include "engine/net/codec.h"
#include "engine/net/packets.h"
#include "engine/scene/scenes.h"
#include "scenes/session/session_manager.h"

namespace frostrow {
namespace {

constexpr int kHost = 0;
constexpr int kGuest = 1;
constexpr std::string_view kLevel = "level_72";
constexpr double kFrame = 1.0 / Drive::kFramesPerSecond;
constexpr std::size_t kMostChunks = 64;
constexpr std::uint8_t kToGuest = 1;
constexpr std::uint8_t kWholePacket = 2;
constexpr std::uint8_t kInRoom = 4;

enum class Place { Level, Room };

// A device's transport, into whose stream the fuzzer slips packets under the other device's name.
class TappedTransport final : public Transport {
public:
    explicit TappedTransport(std::unique_ptr<Transport> inner) : inner(std::move(inner)) {}

    void Poll() override { inner->Poll(); }
    void Listen() override { inner->Listen(); }
    void Connect(const Uri& uri) override { inner->Connect(uri); }
    void Close() override {
        cut = true;
        inner->Close();
    }
    std::optional<Uri> ServerUri() const override { return inner->ServerUri(); }
    std::string Name() const override { return inner->Name(); }
    void Send(PeerId to, ByteView packet) override { inner->Send(to, packet); }
    void Disconnect(PeerId to) override {
        cut = true;
        inner->Disconnect(to);
    }

    std::optional<TransportEvent> Receive() override {
        if (peer != 0 && !slipped.empty()) {
            TransportEvent event{TransportEvent::Kind::Packet, peer, std::move(slipped.front())};
            slipped.pop_front();
            return event;
        }
        std::optional<TransportEvent> event = inner->Receive();
        if (!event) return event;
        if (event->kind == TransportEvent::Kind::Connected) peer = event->peer;
        if (event->kind == TransportEvent::Kind::Disconnected) cut = true;
        if (event->kind == TransportEvent::Kind::Packet) {
            auto messages = unpacker.Unpack(event->packet);
            if (messages && recording) heard.push_back(std::move(*messages));
        }
        return event;
    }

    std::deque<Bytes> slipped;
    bool cut = false;
    bool recording = false;
    // The messages of each packet that really arrived while recording.
    std::vector<std::vector<Bytes>> heard;

private:
    std::unique_ptr<Transport> inner;
    PeerId peer = 0;
    Unpacker unpacker;
};

// A packet with one message in it, which the receiver does not remember.
Bytes PacketOf(ByteView message) {
    Packer packer;
    packer.Add(message, Packer::Repeats::Unlikely);
    std::vector<Bytes> packets = packer.TakePackets();
    return packets.empty() ? Bytes{} : std::move(packets.front());
}

class Table {
public:
    // While recording, it keeps all that the devices send each other from the start.
    Table(Place place, bool recording) : place(place) {
        drive.emplace(DriveOptions{.checksPictures = false});
        for (const int number : {kHost, kGuest}) {
            Runtime& runtime = drive->Select(number).GetRuntime();
            const Runtime::Scope scope(runtime);
            auto tapped = std::make_shared<TappedTransport>(drive->Network().MakeTransport(number));
            tapped->recording = recording;
            taps[number] = tapped.get();
            runtime.Provide<Transport>(tapped);
        }
        const std::string host = MemoryNetwork::EndpointOf(kHost, 0).Host();
        place == Place::Level ? drive->PlayTogether(std::string(kLevel), host) : drive->MeetInRoom(host);
    }

    bool Broken() { return taps[kHost]->cut || taps[kGuest]->cut || !InPlace(kHost) || !InPlace(kGuest); }

    void Slip(int receiver, Bytes packet) {
        taps[receiver]->slipped.push_back(std::move(packet));
        drive->Step(kFrame);
    }

    // Lets the messages take effect, and forgets what the devices logged about them.
    void Settle() {
        drive->Step(5 * kFrame);
        for (const int number : {kHost, kGuest}) drive->Select(number).heard = {};
    }

    // Writes inputs of what the devices sent each other, and then in a while of play.
    void WriteSeeds(const std::filesystem::path& folder) {
        for (const int number : {kHost, kGuest}) drive->Select(number).bot.emplace(Bot::Style::Careful);
        drive->Step(3);
        std::filesystem::create_directories(folder);
        const std::uint8_t room = place == Place::Room ? kInRoom : 0;
        for (const int receiver : {kHost, kGuest}) {
            const auto& packets = taps[receiver]->heard;
            for (std::size_t first = 0; first < packets.size(); first += packets.size() / 12 + 1) {
                Bytes input;
                for (std::size_t index = first; index < std::min(first + 4, packets.size()); ++index) {
                    for (const Bytes& message : packets[index]) {
                        input.push_back(room | (receiver == kGuest ? kToGuest : 0));
                        input.push_back(static_cast<std::uint8_t>(message.size()));
                        input.push_back(static_cast<std::uint8_t>(message.size() >> 8));
                        input.insert(input.end(), message.begin(), message.end());
                    }
                }
                const std::string name = fmt::format("{}-{}-{:02}", room ? "room" : "level", receiver, first);
                std::ofstream(folder / name, std::ios::binary)
                    .write(reinterpret_cast<const char*>(input.data()),
                           static_cast<std::streamsize>(input.size()));
            }
        }
    }

private:
    bool InPlace(int number) {
        const Runtime::Scope scope(drive->Select(number).GetRuntime());
        const std::string_view scene = place == Place::Level ? kLevel : kRoomScene;
        return Scenes::Active().name == scene && !Scenes::IsLoading();
    }

    Place place;
    std::optional<Drive> drive;
    TappedTransport* taps[2] = {};
};

std::unique_ptr<Table> tables[2];

Table& TableIn(Place place) {
    std::unique_ptr<Table>& table = tables[static_cast<int>(place)];
    if (!table || table->Broken()) table = std::make_unique<Table>(place, false);
    return *table;
}

}  // namespace
}  // namespace frostrow

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace frostrow;
    if (const char* folder = std::getenv("FROSTROW_FUZZ_SEEDS")) {
        for (const Place place : {Place::Level, Place::Room}) Table(place, true).WriteSeeds(folder);
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace frostrow;
    const bool room = size > 0 && (data[0] & kInRoom);
    Table& table = TableIn(room ? Place::Room : Place::Level);

    Reader reader({data, size});
    for (std::size_t chunk = 0; chunk < kMostChunks && !reader.Done(); ++chunk) {
        const auto lead = static_cast<std::uint8_t>(reader.ReadPlain(1));
        const ByteView bytes = reader.ReadBytes(reader.ReadPlain(2));
        if (!reader.Ok()) break;
        const int receiver = (lead & kToGuest) ? kGuest : kHost;
        table.Slip(receiver, (lead & kWholePacket) ? Bytes(bytes.begin(), bytes.end()) : PacketOf(bytes));
    }
    table.Settle();
    return 0;
}
