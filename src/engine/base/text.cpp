/*
 * Small helpers for text that work byte by byte and ignore the locale.
 */
#include "engine/base/text.h"

#include <charconv>

namespace frostrow {

std::vector<std::string> Split(std::string_view text, char separator) {
    // Starts with one part and adds one per separator, so "a,,b" gives "a", "" and "b".
    std::vector<std::string> parts(1);
    for (const char c : text) {
        if (c == separator) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

std::string Without(std::string text, std::string_view part) {
    // An empty part is found at every position and erases nothing, so the loop would not end.
    if (part.empty()) return text;
    for (std::size_t at = text.find(part); at != text.npos; at = text.find(part, at)) {
        text.erase(at, part.size());
    }
    return text;
}

std::string LowerCase(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return text;
}

std::string UpperCase(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c -= 'a' - 'A';
    }
    return text;
}

std::optional<int> ParseInt(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Checking the end refuses "12px", which from_chars would read as 12.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace frostrow
