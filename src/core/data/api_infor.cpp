#include "core/data/api_infor.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace frostrow {
namespace {

using Json = nlohmann::json;

// Every victory of a logged-in player walks through this many levels.
constexpr int kMostLevels = 10'000;

template <class Record, class Visit>
void ForEachMember(Record& record, Visit visit) {
    visit("IsTest", record.IsTest);
    visit("IsEnableDebug", record.IsEnableDebug);
    visit("versionCode", record.versionCode);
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
    visit("showRequestDefine", record.showRequestDefine);
    visit("offsetBanner", record.offsetBanner);
    visit("TimeShowAds", record.TimeShowAds);
    visit("InterstitialInterval", record.InterstitialInterval);
    visit("TimeLoading", record.TimeLoading);
    visit("NumTryLoad", record.NumTryLoad);
    visit("TestDevices", record.TestDevices);
    visit("KeyWords", record.KeyWords);
    visit("bananaScore", record.bananaScore);
    visit("grapesScore", record.grapesScore);
    visit("waterMelonScore", record.waterMelonScore);
    visit("hamiMelonScore", record.hamiMelonScore);
    visit("kiwiScore", record.kiwiScore);
    visit("orangeScore", record.orangeScore);
    visit("cherryScore", record.cherryScore);
    visit("pearScore", record.pearScore);
    visit("strawberryScore", record.strawberryScore);
    visit("pineAppleWLan", record.pineAppleWLan);
    visit("coinRevive", record.coinRevive);
    visit("diamondBuySkins", record.diamondBuySkins);
    visit("coinBuyShield", record.coinBuyShield);
    visit("coinBuySpeed", record.coinBuySpeed);
    visit("coinAds", record.coinAds);
    visit("coin1", record.coin1);
    visit("coin2", record.coin2);
    visit("coin3", record.coin3);
    visit("coin4", record.coin4);
    visit("coinItemCombo", record.coinItemCombo);
    visit("urlFacePage", record.urlFacePage);
    visit("urlPolicy", record.urlPolicy);
    visit("day1", record.day1);
    visit("day2", record.day2);
    visit("day3", record.day3);
    visit("day4", record.day4);
    visit("day5", record.day5);
    visit("day6", record.day6);
    visit("day7", record.day7);
    visit("coinGift", record.coinGift);
    visit("nameLength", record.nameLength);
    visit("timeDailyReward", record.timeDailyReward);
    visit("NumberLevel", record.NumberLevel);
    visit("startSpine", record.startSpine);
    visit("startDailly", record.startDailly);
    visit("timeButton", record.timeButton);
    visit("timeJoystic", record.timeJoystic);
    visit("isShowPollFish", record.isShowPollFish);
    visit("LevelShowPollfish", record.LevelShowPollfish);
    visit("GiftCode", record.GiftCode);
    visit("listPercentageSpin", record.listPercentageSpin);
    visit("listValueSpin", record.listValueSpin);
    visit("achievementRecive", record.achievementRecive);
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
bool Read(const Json& value, Number& member) {
    if (!value.is_number()) return false;
    const double number = value.get<double>();
    if (number < std::numeric_limits<Number>::lowest()) return false;
    if (number > std::numeric_limits<Number>::max()) return false;
    if (std::is_integral_v<Number> && number != std::trunc(number)) return false;
    member = static_cast<Number>(number);
    return true;
}

template <class Table>
bool ReadTable(const Json& value, Table entries, Table& member) {
    if (!value.is_array() || value.size() < entries.size()) return false;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!Read(value[i], entries[i])) return false;
    }
    member = std::move(entries);
    return true;
}

template <std::size_t Size>
bool Read(const Json& value, std::array<int, Size>& member) {
    return ReadTable(value, {}, member);
}

bool Read(const Json& value, std::vector<std::string>& member) {
    return ReadTable(value, std::vector<std::string>(value.size()), member);
}

}  // namespace

std::string ApiInfor::ToJson() const {
    nlohmann::ordered_json object;
    ForEachMember(*this, [&](const char* name, const auto& member) { object[name] = member; });
    return object.dump();
}

std::optional<ParsedApiInfor> ParseApiInfor(std::string_view text, const ApiInfor& defaults) {
    const Json object = Json::parse(text, nullptr, false);
    if (!object.is_object()) return std::nullopt;

    ParsedApiInfor parsed{defaults};
    ForEachMember(parsed.record, [&](const char* name, auto& member) {
        const auto value = object.find(name);
        if (value == object.end()) {
            parsed.missing.emplace_back(name);
        } else if (!Read(*value, member)) {
            parsed.unusable.emplace_back(name);
        }
    });
    if (parsed.record.NumberLevel < 0 || parsed.record.NumberLevel > kMostLevels) {
        parsed.record.NumberLevel = defaults.NumberLevel;
        parsed.unusable.emplace_back("NumberLevel");
    }
    return parsed;
}

}  // namespace frostrow
