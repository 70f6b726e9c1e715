/*
 * Checks the text helpers on their edge cases: dates that must survive a round trip or be refused,
 * and UTF-8 that is counted, cut, shortened, validated and decoded.
 */
#include <gtest/gtest.h>

#include "engine/base/date.h"
#include "engine/base/utf8.h"

namespace frostrow {
namespace {

TEST(Date, ReadsBackWhatItWrites) {
    const std::optional<DateTime> leapEve = ParseDate("2028-12-31T23:59:07");
    ASSERT_TRUE(leapEve);
    EXPECT_EQ(FormatDate(*leapEve), "2028-12-31T23:59:07");
    EXPECT_EQ(DayOfYear(*leapEve), 366);
    // One minute later is 00:00:07 on 1 January 2029, so the day count starts again.
    EXPECT_EQ(DayOfYear(*leapEve + std::chrono::minutes(1)), 1);
}

TEST(Date, RefusesAnythingElse) {
    for (const char* text : {"", "2026-12-31", "2026-02-30T00:00:00", "2026-12-31T24:00:00",
                             "2026/12/31 23:59:00", "2026-12-31T23:5x:00"}) {
        EXPECT_FALSE(ParseDate(text)) << text;
    }
}

TEST(Utf8, CutsBetweenCharacters) {
    EXPECT_EQ(Utf8::Length("Жão🦉"), 4U);
    EXPECT_EQ(Utf8::Prefix("Жão🦉", 2), "Жã");
    // A count beyond the 4 characters gives the whole text, though it is 9 bytes long.
    EXPECT_EQ(Utf8::Prefix("Жão🦉", 9), "Жão🦉");
}

TEST(Utf8, ShortensByLettersAndKeepsTheirAccents) {
    struct Case {
        const char* text;
        std::size_t longest;
        std::size_t kept;
        const char* shown;
    };
    // A text longer than the second value keeps only as many letters as the third, plus dots. A
    // combining accent belongs to the letter before it, and a malformed byte counts as one letter.
    for (const Case& c : {Case{"Ἀλεξάνδρα", 9, 7, "Ἀλεξάνδρα"},
                          {"Ἀλεξάνδρα", 8, 5, "Ἀλεξά..."},
                          {"Zoe\u0301 Zoe\u0301", 7, 7, "Zoe\u0301 Zoe\u0301"},
                          {"Zoe\u0301 Zoe\u0301", 6, 3, "Zoe\u0301..."},
                          {"🦉🦉🦉", 2, 1, "🦉..."},
                          {"a\xffz\xff", 3, 2, "a\xff..."},
                          {"", 0, 0, ""}}) {
        EXPECT_EQ(Utf8::Shorten(c.text, c.longest, c.kept), c.shown) << c.text;
    }
}

TEST(Utf8, KnowsMalformedBytes) {
    // In order: a lone continuation byte, a cut-off sequence, an overlong slash, a surrogate, a
    // value above U+10FFFF and a second byte that is no continuation.
    for (const char* text :
         {"\x80", "\xd0", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xe2\x28\xa1"}) {
        EXPECT_FALSE(Utf8::IsValid(text));
    }
    EXPECT_EQ(Utf8::Decode("a\xffz"), U"a\ufffdz");
}

}  // namespace
}  // namespace frostrow
