/*
 * Checks how the configuration record is written as JSON and read back. Text that is not a JSON
 * object gives no result at all, while a fault in a single member costs only that member, which
 * keeps its default. The parser reports absent members and unusable ones in separate lists, and
 * the tests check these along with the record.
 */
#include "core/data/api_infor.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace frostrow {
namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAre;

TEST(ApiInfor, ReadsBackWhatItWrites) {
    ApiInfor record;
    // The line break and the quotes have to be escaped in JSON. Changing the last element of the
    // list below shows whether the whole list makes the trip.
    record.whatNewVersion = "Two lines,\n\"quoted\"";
    record.timeButton = 0.1f;
    record.TestDevices = {"a", "b"};
    record.achievementRecive.back() = 1;

    const std::string json = record.ToJson();
    // Fixes the order of the first members and the compact form without spaces.
    EXPECT_TRUE(json.starts_with(R"({"IsTest":false,"IsEnableDebug":false,"versionCode":0,)"));
    const std::optional<ParsedApiInfor> parsed = ParseApiInfor(json);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->record, record);
    EXPECT_THAT(parsed->missing, IsEmpty());
}

TEST(ApiInfor, OnlyAnObjectIsARecord) {
    // "[]", "7" and "null" are valid JSON but not objects; the others are empty, cut off or not
    // valid UTF-8.
    for (const char* text : {"", "[]", "7", "null", "{\"coinRevive\":", "\xff"}) {
        EXPECT_FALSE(ParseApiInfor(text)) << text;
    }
}

TEST(ApiInfor, WhatIsMissingOrUnusableKeepsItsDefault) {
    // Each member fails in its own way: text for a number, a fraction for an integer, 3000000000
    // beyond a 32-bit int, a number for a bool, a list of three, a list of mixed types, an integer
    // that fits but lies above its ceiling, and 1e99 beyond a float. Only coinRevive is usable.
    const std::optional<ParsedApiInfor> parsed = ParseApiInfor(R"({
        "coinRevive": 5, "unknown": 1, "coinAds": "many", "day1": 1.5, "day2": 3000000000, "IsTest": 1,
        "listValueSpin": [1, 2, 3], "GiftCode": ["A Coin 1", 2], "NumberLevel": 2000000000, "timeButton": 1e99})");

    ApiInfor expected;
    expected.coinRevive = 5;
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->record, expected);
    // The member "unknown" must not appear here: names that the record does not have are passed
    // over.
    EXPECT_THAT(parsed->unusable, UnorderedElementsAre("coinAds", "day1", "day2", "IsTest", "listValueSpin",
                                                       "GiftCode", "NumberLevel", "timeButton"));
    EXPECT_THAT(parsed->missing, testing::Contains("coinGift"));
}

// Amounts are never below zero, and each kind has a ceiling far above what a real record holds. The
// ceilings themselves are kept.
TEST(ApiInfor, AnAmountOutOfItsRangeKeepsItsDefault) {
    struct Case {
        const char* member;
        const char* value;
        bool kept;
    };
    // One bad entry spoils a whole list, as with the -10 at the end of diamondBuySkins. Values
    // come in pairs around a ceiling where possible: 10000 is kept for NumberLevel and 10001 is
    // not.
    for (const auto& [member, value, kept] : std::initializer_list<Case>{
             {"coinRevive", "-500", false},
             {"coinRevive", "0", true},
             {"coinRevive", "10000000", true},
             {"coinRevive", "10000001", false},
             {"coinAds", "-1", false},
             {"coinGift", "2000000000", false},
             {"day1", "-2000", false},
             {"diamondBuySkins", "[0, 1, 2, 3, 4, 5, 6, 7, 8, 9, -10]", false},
             {"diamondBuySkins", "[0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10000000]", true},
             {"listValueSpin", "[1, 2, 3, 4, 5, 6, 7, 8, 9, 20000000]", false},
             {"bananaScore", "-5", false},
             {"pineAppleWLan", "100000", true},
             {"pineAppleWLan", "100001", false},
             {"startSpine", "-10", false},
             {"startDailly", "10000", true},
             {"startDailly", "10001", false},
             {"nameLength", "-1", false},
             {"NumberLevel", "10000", true},
             {"NumberLevel", "10001", false},
             {"NumTryLoad", "-3", false},
             {"TimeLoading", "-1", false},
             {"TimeLoading", "3600", true},
             {"InterstitialInterval", "3601", false},
             {"timeButton", "-0.15", false},
             {"timeJoystic", "1e9", false},
             {"timeDailyReward", "168", true},
             {"timeDailyReward", "168.5", false},
             {"LevelShowPollfish", "-4", false},
             // Not an amount.
             {"versionCode", "-3", true},
         }) {
        SCOPED_TRACE(fmt::format("{}: {}", member, value));
        // Doubled braces are literal ones to fmt, so the first case gives {"coinRevive": -500}.
        const std::string text = fmt::format(R"({{"{}": {}}})", member, value);
        const std::optional<ParsedApiInfor> parsed = ParseApiInfor(text);
        ASSERT_TRUE(parsed);
        // A kept value is recognised by a record that differs from the default one. A case marked
        // as kept therefore needs a value other than the member's default, or it fails.
        EXPECT_EQ(parsed->record == ApiInfor(), !kept);
        EXPECT_EQ(parsed->unusable, kept ? std::vector<std::string>{} : std::vector<std::string>{member});
    }
}

}  // namespace
}  // namespace frostrow
