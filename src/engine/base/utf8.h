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

// A text of at most `longest` letters whole, and a longer one as its first `kept` letters and "...". The
// accents that are written after a letter belong to it, so that a cut never parts them.
std::string Shorten(std::string_view text, std::size_t longest, std::size_t kept);

}  // namespace frostrow::Utf8
