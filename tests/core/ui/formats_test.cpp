/*
 * Pins the text of the clock and of shortened numbers at their rounding edges.
 */
#include "core/ui/formats.h"

#include <utility>

#include <gtest/gtest.h>

namespace frostrow {
namespace {

TEST(FormatsTest, TheClockNeverReadsSixtySeconds) {
    EXPECT_EQ(FormatClock(75.4f), "01 : 15");
    // Rounding to 60 s comes before the split into minutes, so the carry reaches the minutes.
    EXPECT_EQ(FormatClock(59.6f), "01 : 00");
    EXPECT_EQ(FormatClock(-0.7f), "00 : 00");
}

TEST(FormatsTest, LargeCountsAreShortened) {
    for (const auto& [value, text] : {std::pair{999'999.0f, "999999"},
                                      {1e6f, "1M"},
                                      {-1'255'000, "-1.26M"},
                                      {1e9f, "1000M"},
                                      {2'147'000'000.0f, "2.147B"}}) {
        EXPECT_EQ(ToKMB(value), text);
    }
}

}  // namespace
}  // namespace frostrow
