#include "core/data/api_infor.h"

#include <gmock/gmock.h>

namespace frostrow {
namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAre;

TEST(ApiInfor, ReadsBackWhatItWrites) {
    ApiInfor record;
    record.whatNewVersion = "Two lines,\n\"quoted\"";
    record.timeButton = 0.1f;
    record.TestDevices = {"a", "b"};
    record.achievementRecive.back() = 1;

    const std::string json = record.ToJson();
    EXPECT_TRUE(json.starts_with(R"({"IsTest":false,"IsEnableDebug":false,"versionCode":0,)"));
    const std::optional<ParsedApiInfor> parsed = ParseApiInfor(json);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->record, record);
    EXPECT_THAT(parsed->missing, IsEmpty());
}

TEST(ApiInfor, OnlyAnObjectIsARecord) {
    for (const char* text : {"", "[]", "7", "null", "{\"coinRevive\":", "\xff"}) {
        EXPECT_FALSE(ParseApiInfor(text)) << text;
    }
}

TEST(ApiInfor, WhatIsMissingOrUnusableKeepsItsDefault) {
    const std::optional<ParsedApiInfor> parsed = ParseApiInfor(R"({
        "coinRevive": 5, "unknown": 1, "coinAds": "many", "day1": 1.5, "day2": 3000000000, "IsTest": 1,
        "listValueSpin": [1, 2, 3], "GiftCode": ["A Coin 1", 2], "NumberLevel": 2000000000, "timeButton": 1e99})");

    ApiInfor expected;
    expected.coinRevive = 5;
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->record, expected);
    EXPECT_THAT(parsed->unusable, UnorderedElementsAre("coinAds", "day1", "day2", "IsTest", "listValueSpin",
                                                       "GiftCode", "NumberLevel", "timeButton"));
    EXPECT_THAT(parsed->missing, testing::Contains("coinGift"));
}

}  // namespace
}  // namespace frostrow
