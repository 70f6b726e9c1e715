#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace frostrow {

// An IPv4 address and a UDP port, both in host byte order.
struct Endpoint {
    static constexpr std::uint32_t kBroadcast = 0xffffffff;

    std::uint32_t address = 0;
    std::uint16_t port = 0;

    // Empty unless the host is a dotted address: names are never looked up.
    static std::optional<Endpoint> From(std::string_view host, std::uint16_t port);

    friend bool operator==(Endpoint, Endpoint) = default;
    std::string Host() const;
};

// Where a session can be joined: scheme://host:port/path.
struct Uri {
    std::string scheme;
    std::string host;
    std::uint16_t port = 0;
    // Empty, or from its first slash on.
    std::string path = {};

    // Empty unless the text is printable ASCII with a scheme, a host and a port.
    static std::optional<Uri> Parse(std::string_view text);

    friend bool operator==(const Uri&, const Uri&) = default;
    std::string Text() const;
};

}  // namespace frostrow
