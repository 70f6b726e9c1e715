#include "core/data/api_infor.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace frostrow {
namespace {

using Json = nlohmann::json;

// What a number of the record may hold. An amount is never below zero, and the ceiling of each kind lies
// far above anything that a real record holds, so that a mistaken or hostile one can neither pay nor
// charge a fortune, nor freeze the controls or the ads.
struct Range {
    double least = -std::numeric_limits<double>::infinity();
    double most = std::numeric_limits<double>::infinity();
};

// A number that is no amount, such as a version.
constexpr Range kAnyNumber{};
// Prices and rewards in coins, and the prizes of the wheel.
constexpr Range kCoins{0, ApiInfor::kMostCoins};
// Points of a fruit.
constexpr Range kPoints{0, 100'000};
// Stars that a spin costs or a mission grants.
constexpr Range kStars{0, 10'000};
// Every victory of a logged-in player walks through this many levels; also a count of letters or tries.
constexpr Range kCount{0, 10'000};
// Durations in seconds, up to an hour.
constexpr Range kSeconds{0, 60 * 60};
// Durations in hours, up to a week.
constexpr Range kHours{0, 7 * 24};

template <class Record, class Visit>
void ForEachMember(Record& record, Visit visit) {
    visit("IsTest", record.IsTest);
    visit("IsEnableDebug", record.IsEnableDebug);
    visit("versionCode", record.versionCode, kAnyNumber);
    visit("whatNewVersion", record.whatNewVersion);
    visit("BundleId", record.BundleId);
    visit("StoreLink", record.StoreLink);
    visit("IsUseBanner", record.IsUseBanner);
    visit("IsUseInterstitial", record.IsUseInterstitial);
    visit("IsUseReward", record.IsUseReward);
    visit("AppName", record.AppName);
    visit("AppId", record.AppId);
    visit("BannerId", record.BannerId);
    visit("InterstitialId", record.InterstitialId);
    visit("RewardId", record.RewardId);
    visit("showRequestDefine", record.showRequestDefine, kAnyNumber);
    visit("offsetBanner", record.offsetBanner, kAnyNumber);
    visit("TimeShowAds", record.TimeShowAds, kSeconds);
    visit("InterstitialInterval", record.InterstitialInterval, kSeconds);
    visit("TimeLoading", record.TimeLoading, kSeconds);
    visit("NumTryLoad", record.NumTryLoad, kCount);
    visit("TestDevices", record.TestDevices);
    visit("KeyWords", record.KeyWords);
    visit("bananaScore", record.bananaScore, kPoints);
    visit("grapesScore", record.grapesScore, kPoints);
    visit("waterMelonScore", record.waterMelonScore, kPoints);
    visit("hamiMelonScore", record.hamiMelonScore, kPoints);
    visit("kiwiScore", record.kiwiScore, kPoints);
    visit("orangeScore", record.orangeScore, kPoints);
    visit("cherryScore", record.cherryScore, kPoints);
    visit("pearScore", record.pearScore, kPoints);
    visit("strawberryScore", record.strawberryScore, kPoints);
    visit("pineAppleWLan", record.pineAppleWLan, kPoints);
    visit("coinRevive", record.coinRevive, kCoins);
    visit("diamondBuySkins", record.diamondBuySkins, kCoins);
    visit("coinBuyShield", record.coinBuyShield, kCoins);
    visit("coinBuySpeed", record.coinBuySpeed, kCoins);
    visit("coinAds", record.coinAds, kCoins);
    visit("coin1", record.coin1, kCoins);
    visit("coin2", record.coin2, kCoins);
    visit("coin3", record.coin3, kCoins);
    visit("coin4", record.coin4, kCoins);
    visit("coinItemCombo", record.coinItemCombo, kCoins);
    visit("urlFacePage", record.urlFacePage);
    visit("urlPolicy", record.urlPolicy);
    visit("day1", record.day1, kCoins);
    visit("day2", record.day2, kCoins);
    visit("day3", record.day3, kCoins);
    visit("day4", record.day4, kCoins);
    visit("day5", record.day5, kCoins);
    visit("day6", record.day6, kCoins);
    visit("day7", record.day7, kAnyNumber);
    visit("coinGift", record.coinGift, kCoins);
    visit("nameLength", record.nameLength, kCount);
    visit("timeDailyReward", record.timeDailyReward, kHours);
    visit("NumberLevel", record.NumberLevel, kCount);
    visit("startSpine", record.startSpine, kStars);
    visit("startDailly", record.startDailly, kStars);
    visit("timeButton", record.timeButton, kSeconds);
    visit("timeJoystic", record.timeJoystic, kSeconds);
    visit("isShowPollFish", record.isShowPollFish);
    visit("LevelShowPollfish", record.LevelShowPollfish, kCount);
    visit("GiftCode", record.GiftCode);
    visit("listPercentageSpin", record.listPercentageSpin, kAnyNumber);
    visit("listValueSpin", record.listValueSpin, kCoins);
    visit("achievementRecive", record.achievementRecive, kCoins);
    visit("group_id", record.group_id);
}

// Each of these leaves the member as it is unless the whole value suits it.
bool Read(const Json& value, bool& member) {
    if (value.is_boolean()) member = value.get<bool>();
    return value.is_boolean();
}

bool Read(const Json& value, std::string& member) {
    if (value.is_string()) member = value.get<std::string>();
    return value.is_string();
}

template <class Number>
requires std::is_arithmetic_v<Number>
bool Read(const Json& value, Number& member, Range range) {
    if (!value.is_number()) return false;
    const double number = value.get<double>();
    if (number < std::max<double>(range.least, std::numeric_limits<Number>::lowest())) return false;
    if (number > std::min<double>(range.most, std::numeric_limits<Number>::max())) return false;
    if (std::is_integral_v<Number> && number != std::trunc(number)) return false;
    member = static_cast<Number>(number);
    return true;
}

// Each entry is read as a member of its own, within the range if there is one.
template <class Table, class... Within>
bool ReadTable(const Json& value, Table entries, Table& member, Within... range) {
    if (!value.is_array() || value.size() < entries.size()) return false;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!Read(value[i], entries[i], range...)) return false;
    }
    member = std::move(entries);
    return true;
}

template <std::size_t Size>
bool Read(const Json& value, std::array<int, Size>& member, Range range) {
    return ReadTable(value, {}, member, range);
}

bool Read(const Json& value, std::vector<std::string>& member) {
    return ReadTable(value, std::vector<std::string>(value.size()), member);
}

}  // namespace

std::string ApiInfor::ToJson() const {
    nlohmann::ordered_json object;
    ForEachMember(*this,
                  [&](const char* name, const auto& member, auto... /*range*/) { object[name] = member; });
    return object.dump();
}

std::optional<ParsedApiInfor> ParseApiInfor(std::string_view text, const ApiInfor& defaults) {
    const Json object = Json::parse(text, nullptr, false);
    if (!object.is_object()) return std::nullopt;

    ParsedApiInfor parsed{defaults};
    ForEachMember(parsed.record, [&](const char* name, auto& member, auto... range) {
        const auto value = object.find(name);
        if (value == object.end()) {
            parsed.missing.emplace_back(name);
        } else if (!Read(*value, member, range...)) {
            parsed.unusable.emplace_back(name);
        }
    });
    return parsed;
}

}  // namespace frostrow
