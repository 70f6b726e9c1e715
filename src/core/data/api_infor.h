#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/game_config.h"

namespace frostrow {

// The record that the publisher can tune from afar. Members bear the names of their JSON keys. Read the
// live one from SDK::ApiInfor() at the moment of use: the fetch replaces it.
struct ApiInfor {
    using WheelTable = std::array<int, GameConfig::valueWheelSpins.size()>;

    // The most that a price or a reward may be, far above the dearest skin: a record that names more is
    // mistaken or hostile, and what it names is refused.
    static constexpr int kMostCoins = 10'000'000;

    // Debug mode of the ads.
    bool IsTest = false;
    // The log stays on after the record is applied.
    bool IsEnableDebug = false;
    int versionCode = 0;
    std::string whatNewVersion;
    std::string BundleId;
    std::string StoreLink;

    bool IsUseBanner = false;
    bool IsUseInterstitial = false;
    bool IsUseReward = false;
    std::string AppName;
    std::string AppId;
    std::string BannerId;
    std::string InterstitialId;
    std::string RewardId;
    int showRequestDefine = 4;
    int offsetBanner = 6;
    int TimeShowAds = 300;
    // The least seconds between two interstitials.
    int InterstitialInterval = 60;
    // Seconds of the timed loading overlay.
    int TimeLoading = 1;
    int NumTryLoad = 0;
    std::vector<std::string> TestDevices;
    std::vector<std::string> KeyWords;

    int bananaScore = 5;
    int grapesScore = 5;
    int waterMelonScore = 5;
    int hamiMelonScore = 5;
    // Also the pineapple's, in local levels.
    int kiwiScore = 10;
    int orangeScore = 5;
    int cherryScore = 15;
    int pearScore = 15;
    int strawberryScore = 10;
    int pineAppleWLan = 20;

    int coinRevive = 3000;
    std::array<int, GameConfig::NumberSkin> diamondBuySkins{0,     80000,  100000, 120000, 120000, 30000,
                                                            40000, 200000, 200000, 200000, 200000};
    int coinBuyShield = 7000;
    int coinBuySpeed = 7000;
    int coinAds = 3000;
    int coin1 = 4000;
    int coin2 = 12000;
    int coin3 = 25000;
    int coin4 = 60000;
    int coinItemCombo = 10000;
    std::string urlFacePage;
    std::string urlPolicy;

    // Coins of the daily login reward. The seventh day grants a skin instead.
    int day1 = 2000;
    int day2 = 3000;
    int day3 = 4500;
    int day4 = 6000;
    int day5 = 8000;
    int day6 = 10000;
    int day7 = 7;
    int coinGift = 0;
    // A longer player name is shortened for display.
    int nameLength = 20;
    float timeDailyReward = 24;
    // The levels whose star records make up the cloud's copy.
    int NumberLevel = 84;
    // The stars that a spin costs, and those that the daily missions grant.
    int startSpine = 10;
    int startDailly = 30;
    // Repeat delays of the controls, in seconds.
    float timeButton = 0.15f;
    float timeJoystic = 0.15f;
    bool isShowPollFish = false;
    float LevelShowPollfish = 0;

    // Each is a code, a reward kind and an amount, separated by single spaces.
    std::vector<std::string> GiftCode{"MANGOSNOWBALL7391 Diamond 50", "MANGOSNOWBALL Coin 1000"};
    WheelTable listPercentageSpin{5, 10, 1, 20, 5, 40, 1, 2, 15, 5};
    WheelTable listValueSpin{220, 430, 5000, 860, 2, 1720, 5000, 90, 650, 2};
    // The coins for each achievement, by id.
    std::array<int, 45> achievementRecive{150, 0,   220, 200, 220, 240, 260, 280, 270, 320, 340, 250,
                                          200, 0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,
                                          500, 500, 550, 600, 500, 500, 500, 90,  110, 90,  110, 110,
                                          90,  110, 90,  110, 90,  220, 440, 870, 440};
    // The player's test group.
    std::string group_id;

    friend bool operator==(const ApiInfor&, const ApiInfor&) = default;

    // One line, with the members in the order above.
    std::string ToJson() const;
};

struct ParsedApiInfor {
    ApiInfor record;
    // The members that kept their defaults, because the text lacked them or held something unusable: of
    // the wrong type, too short a table, or an amount below zero or beyond the ceiling of its kind.
    std::vector<std::string> missing;
    std::vector<std::string> unusable;
};

// Gives nothing unless the text is a JSON object. Unknown members and surplus table entries are ignored.
std::optional<ParsedApiInfor> ParseApiInfor(std::string_view text, const ApiInfor& defaults = {});

}  // namespace frostrow
