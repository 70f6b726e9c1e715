#pragma once

#include <string>
#include <string_view>

// Texts are UTF-8 throughout; these count and cut them by characters.
namespace frostrow::Utf8 {

// Malformed bytes come out as U+FFFD.
std::u32string Decode(std::string_view text);
bool IsValid(std::string_view text);
std::size_t Length(std::string_view text);
// The first `characters` characters, or all if there are fewer.
std::string_view Prefix(std::string_view text, std::size_t characters);

// A letter is a character with the accents that are written after it, which belong to it.
std::size_t Letters(std::string_view text);
// The first `letters` letters, or all if there are fewer.
std::string_view LetterPrefix(std::string_view text, std::size_t letters);
// A text of at most `longest` letters whole, and a longer one as its first `kept` letters and "...".
std::string Shorten(std::string_view text, std::size_t longest, std::size_t kept);

}  // namespace frostrow::Utf8
