#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/net/enet_transport.h"
#include "support/forger.h"
#include "support/lossy_lan.h"

namespace frostrow {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Kind = TransportEvent::Kind;
using testing::ElementsAre;

constexpr int kHost = 0;
constexpr int kGuest = 1;
// How often the game polls its transport.
constexpr auto kFrame = 16ms;
// Well before a device that means to join gives up.
constexpr auto kPatience = 2s;

// A host in one namespace and a guest in the other, on a link that loses nothing, polled as the game
// polls them.
class ForgedConnectsTest : public testing::Test {
protected:
    void SetUp() override {
        try {
            lan.emplace(0);
        } catch (const NamespacesUnavailable& why) {
            if (NamespacesMustBeMade()) FAIL() << why.what();
            GTEST_SKIP() << why.what();
        }
    }

    void Listen(EnetTransport::Settings settings = {}) {
        settings.local = {LossyLan::Address(kHost), 0};
        host.emplace(settings);
        const InNamespace inside(lan->Namespace(kHost));
        host->Listen();
    }

    Endpoint HostEndpoint() const { return {LossyLan::Address(kHost), host->ServerUri().value().port}; }

    // Half a frame passes between the host's poll and the guest's, as between two devices. A slow guest
    // polls only in every `guestFrames`th frame.
    void Frame() {
        host->Poll();
        while (const auto event = host->Receive()) hostHeard.push_back(event->kind);
        std::this_thread::sleep_for(kFrame / 2);
        if (guest && ++frames % guestFrames == 0) {
            guest->Poll();
            while (const auto event = guest->Receive()) guestHeard.push_back(event->kind);
        }
        std::this_thread::sleep_for(kFrame / 2);
    }

    // Until the guest hears whether it is in, or for longer than it would wait. How long that took.
    Clock::duration Join() {
        {
            const InNamespace inside(lan->Namespace(kGuest));
            guest.emplace();
            guest->Connect({"frostrow", HostEndpoint().Host(), HostEndpoint().port});
        }
        const auto start = Clock::now();
        while (guestHeard.empty() && Clock::now() - start < 2 * kPatience) Frame();
        return Clock::now() - start;
    }

    std::optional<LossyLan> lan;
    std::optional<EnetTransport> host;
    std::optional<EnetTransport> guest;
    std::vector<Kind> hostHeard;
    std::vector<Kind> guestHeard;
    int frames = 0;
    int guestFrames = 1;
};

TEST_F(ForgedConnectsTest, AGuestJoinsAtOnceWhileConnectsThatAreNeverFinishedKeepArriving) {
    struct Case {
        const char* what;
        int forgerSide;
        int burst;
        int streamPer10Ms;
        int guestFrames = 1;
        // Each sends the burst and the stream from a socket of its own.
        int sockets = 1;
    };
    for (const Case& test : {
             Case{"four requests", kGuest, 4, 0},
             Case{"a flood of 100000 requests", kGuest, 100000, 0},
             Case{"a trickle from the guest's own address", kGuest, 100, 1},
             // 20 requests come in each of its frames, more than there are places.
             Case{"a trickle from the guest's own address to a slow guest", kGuest, 100, 1, 12},
             Case{"a flood from another address", kHost, 1000, 50},
             Case{"a trickle from many sockets of another address to a slow guest", kHost, 1, 1, 12, 32},
         }) {
        SCOPED_TRACE(test.what);
        guest.reset();
        hostHeard.clear();
        guestHeard.clear();
        guestFrames = test.guestFrames;
        Listen();
        std::vector<std::unique_ptr<Forger>> forgers;
        for (int socket = 0; socket < test.sockets; ++socket) {
            forgers.push_back(std::make_unique<Forger>(lan->Namespace(test.forgerSide), HostEndpoint()));
            forgers.back()->Burst(test.burst);
        }
        for (int frame = 0; frame < 10; ++frame) Frame();
        if (test.streamPer10Ms > 0) {
            for (auto& forger : forgers) forger->Stream(test.streamPer10Ms);
        }

        EXPECT_LT(Join(), kPatience);
        for (int frame = 0; frame < 5; ++frame) Frame();
        EXPECT_THAT(guestHeard, ElementsAre(Kind::Connected));
        EXPECT_THAT(hostHeard, ElementsAre(Kind::Connected));
    }
}

TEST_F(ForgedConnectsTest, AHostForgetsAHandshakeThatIsNeverFinishedAfterTheConnectLimit) {
    Listen({.connectLimit = 500ms});
    Forger forger(lan->Namespace(kGuest), HostEndpoint());
    forger.Burst(4);
    const auto forged = Clock::now();
    while (Clock::now() - forged < 2500ms) {
        Frame();
        forger.LastReply();
    }
    ASSERT_TRUE(forger.LastReply());
    EXPECT_LT(*forger.LastReply() - forged, 1000ms);
}

}  // namespace
}  // namespace frostrow
