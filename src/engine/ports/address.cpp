/*
 * Turns text into addresses and back. Both parsers eat a view from the front with TakeUntil and
 * hand the numeric pieces to ParseWhole; text that does not fit gives an empty optional. Host and
 * Text rebuild the written form from the fields.
 */
#include "engine/ports/address.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

namespace frostrow {
namespace {

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    Number number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The second test refuses leftover characters, so "80x" fails, as do an empty text and a
    // number too large for the type, such as 256 for an octet.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

// Cuts off and returns what stands before the separator; takes all when there is none.
std::string_view TakeUntil(std::string_view& text, std::string_view separator) {
    const std::string_view head = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(text.size(), head.size() + separator.size()));
    return head;
}

}  // namespace

std::optional<Endpoint> Endpoint::From(std::string_view host, std::uint16_t port) {
    // The loop stops after four parts, so without this count a fifth would go unnoticed.
    if (std::ranges::count(host, '.') != 3) return std::nullopt;
    std::uint32_t address = 0;
    for (int i = 0; i < 4; ++i) {
        const auto octet = ParseWhole<std::uint8_t>(TakeUntil(host, "."));
        if (!octet) return std::nullopt;
        address = address << 8 | *octet;
    }
    return Endpoint{address, port};
}

std::string Endpoint::Host() const {
    return fmt::format("{}.{}.{}.{}", address >> 24, address >> 16 & 0xff, address >> 8 & 0xff,
                       address & 0xff);
}

std::optional<Uri> Uri::Parse(std::string_view text) {
    if (!std::ranges::all_of(text, [](char c) { return c > ' ' && c <= '~'; })) return std::nullopt;
    const std::string_view scheme = TakeUntil(text, "://");
    const std::string_view host = TakeUntil(text, ":");
    const std::string_view digits = text.substr(0, text.find('/'));
    const auto port = ParseWhole<std::uint16_t>(digits);
    // Without "://" the scheme has taken the whole text, which leaves the host empty.
    if (scheme.empty() || host.empty() || !port) return std::nullopt;
    return Uri{std::string(scheme), std::string(host), *port, std::string(text.substr(digits.size()))};
}

std::string Uri::Text() const { return fmt::format("{}://{}:{}{}", scheme, host, port, path); }

}  // namespace frostrow
