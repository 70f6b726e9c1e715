/*
 * Writes and reads one fixed form of date and time. ParseDate picks the numbers out by position,
 * then proves the text by formatting the result again.
 */
#include "engine/base/date.h"

#include <charconv>

#include <fmt/format.h>

namespace frostrow {

using namespace std::chrono;

std::string FormatDate(DateTime time) {
    const year_month_day date{DayOf(time)};
    const hh_mm_ss clock{time - DayOf(time)};
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", int{date.year()}, unsigned{date.month()},
                       unsigned{date.day()}, clock.hours().count(), clock.minutes().count(),
                       clock.seconds().count());
}

std::optional<DateTime> ParseDate(std::string_view text) {
    // The fixed length keeps the reads below inside the text.
    if (text.size() != std::string_view("2026-12-31T23:59:00").size()) return std::nullopt;
    const auto number = [text](std::size_t at, std::size_t digits) {
        // Stays 0 where no digit is found, and a month or day of 0 fails the check below.
        unsigned value = 0;
        std::from_chars(text.data() + at, text.data() + at + digits, value);
        return value;
    };
    const year_month_day date{year(static_cast<int>(number(0, 4))), month(number(5, 2)), day(number(8, 2))};
    // Refuses days such as 30 February before they are turned into a day count.
    if (!date.ok()) return std::nullopt;
    const DateTime time =
        local_days(date) + hours(number(11, 2)) + minutes(number(14, 2)) + seconds(number(17, 2));

    // Stray characters and a 25th hour do not survive the way back.
    if (FormatDate(time) != text) return std::nullopt;
    return time;
}

int DayOfYear(DateTime time) {
    // The first of February is 31 days after this, which gives 32.
    const local_days newYear{year_month_day{DayOf(time)}.year() / January / 1};
    return static_cast<int>((DayOf(time) - newYear).count()) + 1;
}

}  // namespace frostrow
