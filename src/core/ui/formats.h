#pragma once

#include <string>

namespace frostrow {

// Minutes and seconds, such as "01 : 15". The time is rounded first, so the seconds never read 60.
std::string FormatClock(float seconds);

// A count that stays short: "950000", "1.25M", "2.147B".
std::string ToKMB(float value);

}  // namespace frostrow
