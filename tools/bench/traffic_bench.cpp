// What two devices send each other while they play the busiest campaign level together, on real sockets
// over loopback, in real time at 100 frames a second, with both characters played by bots.
#include <benchmark/benchmark.h>

#include "drive/drive.h"
#include "platform/frame_clock.h"
#include "platform/net/enet_transport.h"

namespace frostrow {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view kBusiestLevel = "level_72";
// The address of kLoopbackHost as a number, its first part in the highest byte: 0x7f is 127.
constexpr std::uint32_t kLoopback = 0x7f000001;
constexpr std::string_view kLoopbackHost = "127.0.0.1";
// The IPv4 and UDP headers of each datagram.
constexpr std::size_t kDatagramHeaderBytes = 20 + 8;
// Both the length of the run and the divisor of the rates. At 100 frames a second it makes 2000
// frames.
constexpr double kSeconds = 20;

// Running totals of what one side has sent. A rate needs the difference of two readings.
struct Direction {
    std::size_t datagrams = 0;
    std::size_t bytes = 0;
};

// Counts what the session gives its transport, before the transport's own headers.
class CountingTransport final : public Transport {
public:
    explicit CountingTransport(std::shared_ptr<EnetTransport> inner) : inner(std::move(inner)) {}

    // All calls but Send pass straight through, so the session runs as it would on the inner
    // transport.
    void Poll() override { inner->Poll(); }
    void Listen() override { inner->Listen(); }
    void Connect(const Uri& uri) override { inner->Connect(uri); }
    void Close() override { inner->Close(); }
    std::optional<Uri> ServerUri() const override { return inner->ServerUri(); }
    std::string Name() const override { return inner->Name(); }
    std::optional<TransportEvent> Receive() override { return inner->Receive(); }
    void Disconnect(PeerId peer) override { inner->Disconnect(peer); }
    void Send(PeerId peer, ByteView packet) override {
        ++packets;
        payload += packet.size();
        inner->Send(peer, packet);
    }

    // On the wire, with every header.
    Direction Wire() const {
        // With 10 datagrams of 1000 bytes in all, this gives 1000 + 10 * 28 = 1280 bytes.
        const EnetTransport::Traffic sent = inner->Sent();
        return {sent.datagrams, sent.bytes + sent.datagrams * kDatagramHeaderBytes};
    }

    std::size_t packets = 0;
    std::size_t payload = 0;

private:
    std::shared_ptr<EnetTransport> inner;
};

void BusyCoopLevelTraffic(benchmark::State& state) {
    for (auto _ : state) {
        Drive drive({.checksPictures = false});
        // Borrowed pointers. The shared pointer below ends with each pass, so the runtime has to
        // keep the transport alive while these are read.
        std::array<CountingTransport*, 2> transports{};
        for (const int number : {0, 1}) {
            Runtime& runtime = drive.Select(number).GetRuntime();
            const Runtime::Scope scope(runtime);
            auto counted = std::make_shared<CountingTransport>(
                std::make_shared<EnetTransport>(EnetTransport::Settings{.local = {kLoopback, 0}}));
            transports[static_cast<std::size_t>(number)] = counted.get();
            runtime.Provide<Transport>(counted);
        }
        // Comes after both transports are provided, so that the session runs over the counting
        // ones.
        drive.PlayTogether(std::string(kBusiestLevel), std::string(kLoopbackHost));
        for (const int number : {0, 1}) drive.Select(number).bot.emplace(Bot::Style::Careful);

        std::array<Direction, 2> before{};
        std::array<std::size_t, 2> payloadBefore{};
        // Joining has already sent traffic by now. These readings are subtracted later, so that
        // the rates cover only the timed play.
        for (std::size_t side = 0; side < 2; ++side) {
            before[side] = transports[side]->Wire();
            payloadBefore[side] = transports[side]->payload;
        }
        FrameClock clock;
        const auto frames = static_cast<int>(kSeconds * Drive::kFramesPerSecond);
        for (int frame = 0; frame < frames; ++frame) {
            // Tick holds the loop to real time and Step moves the game on by one frame, so game
            // time keeps pace with the sockets.
            clock.Tick(Drive::kFramesPerSecond);
            drive.Step(1.0 / Drive::kFramesPerSecond);
        }

        const auto rate = [](std::size_t amount) { return static_cast<double>(amount) / kSeconds; };
        double total = 0;
        // Each side counts only what it sends, so the sum covers both ways without counting
        // anything twice. For example, 500000 bytes from one side are 25000 a second and add 25 to
        // the total in KB, which are 1000 bytes here.
        for (std::size_t side = 0; side < 2; ++side) {
            const Direction after = transports[side]->Wire();
            const std::string who = side == 0 ? "host" : "guest";
            const double bytes = rate(after.bytes - before[side].bytes);
            total += bytes;
            state.counters[who + "_bytes_per_s"] = bytes;
            state.counters[who + "_datagrams_per_s"] = rate(after.datagrams - before[side].datagrams);
            state.counters[who + "_payload_per_s"] = rate(transports[side]->payload - payloadBefore[side]);
        }
        state.counters["total_KB_per_s"] = total / 1000;
        // The nominal length, not a measured one: the results are in the counters.
        state.SetIterationTime(kSeconds);
    }
}
// The counters are assigned and not summed, so a further iteration would replace the figures of
// the one before.
BENCHMARK(BusyCoopLevelTraffic)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace frostrow
