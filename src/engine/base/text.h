#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace frostrow {

// Keeps empty parts, so the empty text gives one.
std::vector<std::string> Split(std::string_view text, char separator);
// The text without any occurrence of `part`.
std::string Without(std::string text, std::string_view part);
// These two change ASCII letters only.
std::string LowerCase(std::string text);
std::string UpperCase(std::string text);
// Accepts decimal digits, perhaps after a minus sign, that fit 32 bits, and nothing else.
std::optional<int> ParseInt(std::string_view text);

}  // namespace frostrow
