/*
 * Declares the factory that opens UDP ports as datagram sockets.
 */
#pragma once

#include "engine/ports/datagrams.h"

namespace frostrow {

class UdpDatagrams final : public Datagrams {
public:
    std::unique_ptr<DatagramSocket> Open(std::uint16_t port) override;
};

}  // namespace frostrow
