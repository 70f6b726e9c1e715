#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ports/analytics.h"
#include "engine/scene/component.h"
#include "services/analytics/analytics_ids.h"

namespace frostrow {

// What a screen adds to its events. It collects them when it opens.
using Details = AnalyticsParameters;

// The structured analytics events. Each goes to the service at once with its own parameters, then the
// caller's details, then the state of the game. The one instance only counts runs and time.
class OrvoAnalytic final : public Component {
public:
    // The values travel as texts.
    static Details CreateDetailParameters(const std::vector<std::pair<std::string, int>>& values);
    // The usual details: "gd_level" and "gd_coin", as they stand now.
    static Details ProgressDetails();

    static void i_buttonClick(ChannelID channel, ButtonID button, const Details& details = {});
    static void e_inGameCashflow(ChannelID source, GameCurrency currency, int value, GameEarnType type,
                                 const Details& details = {});
    static void e_inGameCashflow(std::string_view source, GameCurrency currency, int value, GameEarnType type,
                                 const Details& details = {});
    static void i_offerBox(std::string_view offer, OfferResult result, const Details& details = {});
    static void i_offerBoxCustom(OfferType type, std::string_view offer, OfferResult result,
                                 Details details = {});
    static void i_offerBoxRewardVideo(OfferID offer, OfferResult result, const Details& details = {});
    static void i_videoAds(OfferID offer, WatchAdResult result, const Details& details = {});
    // Losses at the highest level are counted, and the first win there reports the count.
    static void g_gamePlayed_Win(GameType type, int level, int passedLevelMax, const Details& details = {});
    static void g_gamePlayed_Lose(GameType type, int level, int passedLevelMax, const Details& details = {});

    static void SetUserID(const std::string& id);
    // The test group that the remote record named last.
    static std::string GetUserId();
    static void SetVersion(int version);
    static void SetUserProperties(std::string_view name, const std::string& value);
    static void SetUserProperties(UserProperties property, const std::string& value);
    static void SetGameProgessProperties(int progress, int maxReached);

    void Awake() override;
    void Update() override;
    void OnAppQuit() override;

private:
    double startSessionTime = 0;
    // Toward the next minute online.
    float second = 0;
};

// Random texts, drawn from the shared generator.
namespace StringUtils {

std::string RandomString(int length);
std::string RandomStringNumber(int length);

}  // namespace StringUtils

}  // namespace frostrow
