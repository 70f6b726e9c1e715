#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace frostrow {

// One of the maker's other games. Members bear the names of their JSON keys.
struct MoregameInfor {
    std::string GameName;
    std::string IconLink;
    // Its store page, or its bare package id.
    std::string GameLink;
    std::string FullLink_Portrait;
    std::string FullLink_Landscape;
    bool Feature = false;

    friend bool operator==(const MoregameInfor&, const MoregameInfor&) = default;

    // Sends the analytics event "MorgameAPI" with the game's name under that parameter.
    void Report(std::string action) const;
};

struct MoregameInfors {
    std::vector<MoregameInfor> Moregames;

    // What cannot be read is an empty list.
    static MoregameInfors Parse(std::string_view json);
    std::string ToJson() const;
};

}  // namespace frostrow
