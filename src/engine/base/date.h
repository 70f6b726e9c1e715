#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace frostrow {

// A date and time as the device's wall clock shows it.
using DateTime = std::chrono::local_seconds;

// "2026-12-31T23:59:00", whatever the locale.
std::string FormatDate(DateTime time);
// Accepts exactly what FormatDate writes.
std::optional<DateTime> ParseDate(std::string_view text);

// Midnight at the start of that day.
inline std::chrono::local_days DayOf(DateTime time) { return std::chrono::floor<std::chrono::days>(time); }
// 1 on the first of January.
int DayOfYear(DateTime time);

}  // namespace frostrow
