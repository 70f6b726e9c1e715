#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace frostrow {

// Which of a level's three stars were earned.
struct StarRecord {
    std::array<bool, 3> stars{};

    // Anything but three characters '0' or '1' reads as no stars.
    static StarRecord Parse(std::string_view text);
    // The stored form, such as "101".
    std::string Text() const;
    int Count() const { return static_cast<int>(std::count(stars.begin(), stars.end(), true)); }

    friend bool operator==(const StarRecord&, const StarRecord&) = default;
};

}  // namespace frostrow
