/*
 * Turns seconds and large amounts into short display texts.
 */
#include "core/ui/formats.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

namespace frostrow {
namespace {

constexpr long kMinute = 60;
constexpr double kMillion = 1e6;
constexpr double kBillion = 1e9;

// Halves are rounded away from zero.
double InUnits(double value, double unit, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // 1234567 in millions with 2 decimals: 123.4567 rounds to 123, which gives 1.23.
    return std::round(value * scale / unit) / scale;
}

}  // namespace

std::string FormatClock(float seconds) {
    // Rounded before it is split, so 59.6 gives 01 : 00. Negative times read as zero, and minutes
    // run on past 59.
    const long whole = std::lround(std::max(seconds, 0.0f));
    return fmt::format("{:02} : {:02}", whole / kMinute, whole % kMinute);
}

std::string ToKMB(float value) {
    if (std::abs(value) > kBillion) return fmt::format("{}B", InUnits(value, kBillion, 3));
    if (std::abs(value) > kMillion - 1) return fmt::format("{}M", InUnits(value, kMillion, 2));
    return fmt::format("{}", value);
}

}  // namespace frostrow
