#pragma once

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "engine/ports/address.h"

namespace frostrow {

// Sends a host the first datagram of a join, as a device does to begin the handshake, but never answers the
// reply, from a socket of its own in a network namespace. Each request has an id of its own, as each
// attempt of a device does.
class Forger final {
public:
    Forger(const std::string& space, Endpoint target);
    Forger(const Forger&) = delete;
    // Ends the stream first.
    ~Forger();

    // That many requests at once.
    void Burst(int count);
    // That many every 10 ms from a thread of its own, until it goes.
    void Stream(int count);

    // When the host last answered, as far as it has been asked before; empty if it never did.
    std::optional<std::chrono::steady_clock::time_point> LastReply();

private:
    Endpoint target;
    int socket = -1;
    std::atomic<std::uint32_t> lastId = 0;
    std::atomic<bool> streaming = true;
    std::thread stream;
    std::optional<std::chrono::steady_clock::time_point> lastReply;
};

}  // namespace frostrow
