#include "engine/base/utf8.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>

namespace frostrow::Utf8 {
namespace {

constexpr char32_t kReplacement = 0xfffd;

// Takes one character off the front of a text that is not empty, or one byte if it is malformed.
std::optional<char32_t> Take(std::string_view& text) {
    constexpr std::array<char32_t, 5> kSmallestOfLength{0, 0, 0x80, 0x800, 0x10000};
    const std::string_view bytes = text;
    text.remove_prefix(1);

    const auto lead = static_cast<unsigned char>(bytes[0]);
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) return lead;
    if (length == 1 || length > 4 || length > bytes.size()) return std::nullopt;

    char32_t code = lead & (0x7fU >> length);
    for (const char next : bytes.substr(1, length - 1)) {
        if ((next & 0xc0) != 0x80) return std::nullopt;
        code = code << 6 | (next & 0x3f);
    }
    const bool surrogate = code >= 0xd800 && code <= 0xdfff;
    if (code < kSmallestOfLength[length] || code > 0x10ffff || surrogate) return std::nullopt;
    text.remove_prefix(length - 1);
    return code;
}

// The marks that a font sets on the letter before them, such as a combining acute accent.
bool IsCombining(char32_t code) {
    constexpr std::array<std::pair<char32_t, char32_t>, 5> kRanges{
        {{0x300, 0x36f}, {0x1ab0, 0x1aff}, {0x1dc0, 0x1dff}, {0x20d0, 0x20ff}, {0xfe20, 0xfe2f}}};
    return std::ranges::any_of(kRanges,
                               [code](auto range) { return code >= range.first && code <= range.second; });
}

// Takes one letter with its marks off the front of a text that is not empty.
void TakeLetter(std::string_view& text) {
    Take(text);
    for (std::string_view rest = text; !rest.empty() && IsCombining(Take(rest).value_or(0));) text = rest;
}

}  // namespace

std::u32string Decode(std::string_view text) {
    std::u32string codes;
    while (!text.empty()) codes += Take(text).value_or(kReplacement);
    return codes;
}

bool IsValid(std::string_view text) {
    while (!text.empty()) {
        if (!Take(text)) return false;
    }
    return true;
}

std::size_t Length(std::string_view text) { return Decode(text).size(); }

std::string_view Prefix(std::string_view text, std::size_t characters) {
    std::string_view rest = text;
    for (; characters > 0 && !rest.empty(); --characters) Take(rest);
    return text.substr(0, text.size() - rest.size());
}

std::size_t Letters(std::string_view text) {
    std::size_t letters = 0;
    for (; !text.empty(); ++letters) TakeLetter(text);
    return letters;
}

std::string_view LetterPrefix(std::string_view text, std::size_t letters) {
    std::string_view rest = text;
    for (; letters > 0 && !rest.empty(); --letters) TakeLetter(rest);
    return text.substr(0, text.size() - rest.size());
}

std::string Shorten(std::string_view text, std::size_t longest, std::size_t kept) {
    if (Letters(text) <= longest) return std::string(text);
    return std::string(LetterPrefix(text, kept)) + "...";
}

}  // namespace frostrow::Utf8
