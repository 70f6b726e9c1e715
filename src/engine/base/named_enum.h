#pragma once

#include <string_view>

namespace frostrow {

// The name at that index of a list such as "One, Two, Three"; empty beyond its end.
std::string_view NameInList(std::string_view list, int index);

}  // namespace frostrow

// Declares an enum class, counted from 0, and NameOf(value), which gives a member's name as written.
#define FROSTROW_NAMED_ENUM(Type, ...) \
    enum class Type { __VA_ARGS__ };   \
    inline std::string_view NameOf(Type value) { return NameInList(#__VA_ARGS__, static_cast<int>(value)); }
