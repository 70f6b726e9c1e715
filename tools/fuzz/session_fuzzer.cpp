// Slips any messages or packets into a campaign level that two devices play together, as if the other
// device had sent them: to the host as from its guest, and to the guest as from its host. Nothing may
// crash, leak or overflow; a session that ends is started again.
//
// An input is a series of chunks: a byte whose lowest bit names the receiver (1 the guest) and whose
// next bit says that a whole packet follows rather than one message, two bytes of length (least
// significant first), and that many bytes.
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

namespace frostrow {
namespace {

constexpr int kHost = 0;
constexpr int kGuest = 1;
constexpr std::string_view kLevel = "level_72";
constexpr double kFrame = 1.0 / Drive::kFramesPerSecond;
constexpr std::size_t kMostChunks = 64;
constexpr std::uint8_t kToGuest = 1;
constexpr std::uint8_t kWholePacket = 2;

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
    Table() {
        drive.emplace(DriveOptions{.checksPictures = false});
        for (const int number : {kHost, kGuest}) {
            Runtime& runtime = drive->Select(number).GetRuntime();
            const Runtime::Scope scope(runtime);
            auto tapped = std::make_shared<TappedTransport>(drive->Network().MakeTransport(number));
            taps[number] = tapped.get();
            runtime.Provide<Transport>(tapped);
        }
        drive->PlayTogether(std::string(kLevel), MemoryNetwork::EndpointOf(kHost, 0).Host());
    }

    bool Broken() { return taps[kHost]->cut || taps[kGuest]->cut || !InLevel(kHost) || !InLevel(kGuest); }

    void Slip(int receiver, Bytes packet) {
        taps[receiver]->slipped.push_back(std::move(packet));
        drive->Step(kFrame);
    }

    // Lets the messages take effect, and forgets what the devices logged about them.
    void Settle() {
        drive->Step(5 * kFrame);
        for (const int number : {kHost, kGuest}) drive->Select(number).heard = {};
    }

    // Writes inputs of what the devices send each other in a while of play.
    void WriteSeeds(const std::filesystem::path& folder) {
        for (const int number : {kHost, kGuest}) {
            drive->Select(number).bot.emplace(Bot::Style::Careful);
            taps[number]->recording = true;
        }
        drive->Step(3);
        std::filesystem::create_directories(folder);
        int written = 0;
        for (const int receiver : {kHost, kGuest}) {
            const auto& packets = taps[receiver]->heard;
            for (std::size_t first = 0; first < packets.size(); first += packets.size() / 12 + 1) {
                Bytes input;
                for (std::size_t index = first; index < std::min(first + 4, packets.size()); ++index) {
                    for (const Bytes& message : packets[index]) {
                        input.push_back(receiver == kGuest ? kToGuest : 0);
                        input.push_back(static_cast<std::uint8_t>(message.size()));
                        input.push_back(static_cast<std::uint8_t>(message.size() >> 8));
                        input.insert(input.end(), message.begin(), message.end());
                    }
                }
                std::ofstream(folder / fmt::format("seed-{:02}", written++), std::ios::binary)
                    .write(reinterpret_cast<const char*>(input.data()),
                           static_cast<std::streamsize>(input.size()));
            }
        }
    }

private:
    bool InLevel(int number) {
        const Runtime::Scope scope(drive->Select(number).GetRuntime());
        return Scenes::Active().name == kLevel && !Scenes::IsLoading();
    }

    std::optional<Drive> drive;
    TappedTransport* taps[2] = {};
};

std::unique_ptr<Table> table;

}  // namespace
}  // namespace frostrow

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace frostrow;
    table = std::make_unique<Table>();
    if (const char* folder = std::getenv("FROSTROW_FUZZ_SEEDS")) {
        table->WriteSeeds(folder);
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace frostrow;
    if (table->Broken()) table = std::make_unique<Table>();

    Reader reader({data, size});
    for (std::size_t chunk = 0; chunk < kMostChunks && !reader.Done(); ++chunk) {
        const auto lead = static_cast<std::uint8_t>(reader.ReadPlain(1));
        const ByteView bytes = reader.ReadBytes(reader.ReadPlain(2));
        if (!reader.Ok()) break;
        const int receiver = (lead & kToGuest) ? kGuest : kHost;
        table->Slip(receiver, (lead & kWholePacket) ? Bytes(bytes.begin(), bytes.end()) : PacketOf(bytes));
    }
    table->Settle();
    return 0;
}
