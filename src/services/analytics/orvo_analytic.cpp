/*
 * Gives the game's analytics events one common shape and keeps the session figures that go with
 * them. The event methods put together their own parameters and end in Send, which adds the
 * caller's details and the current game state before it logs to the port. Awake, Update and
 * OnAppQuit maintain the stored session count, minutes online and session length that Send reads.
 * Losses before a first win are also stored, by game type, between one event and the next.
 */
#include "services/analytics/orvo_analytic.h"

#include "core/data/game_data.h"
#include "engine/ports/store.h"
#include "engine/scene/runtime.h"
#include "engine/scene/time.h"

namespace frostrow {
namespace {

// The keys name saved values: under a changed key the figures of existing players would start
// afresh.
constexpr StoredValue<int> kSessionCount{"sessionCount"};
constexpr StoredValue<float> kLastSessionSeconds{"lastSessionTime"};
constexpr StoredValue<float> kMinutesOnline{"onlineTimestamp"};
constexpr StoredValue<int> kVersion{"versionCtrl"};

constexpr float kSecondsPerMinute = 60;
// What a loss sends in place of a count of losses.
constexpr int kNoCount = -1;

template <class Enum>
std::string Named(Enum value) {
    return std::string(NameOf(value));
}

void Send(std::string name, AnalyticsParameters parameters, const Details& details) {
    parameters.insert(parameters.end(), details.begin(), details.end());
    // These are read at the moment of sending. The highest level reached is one below the unlocked
    // one, so an unlocked level 8 is sent as 7.
    parameters.insert(parameters.end(), {{"gs_softCurrencyGold", GameData::Diamond()},
                                         {"gs_reachMaxLevel", std::int64_t{GameData::LevelUnlock()} - 1},
                                         {"gs_sessionCount", kSessionCount()},
                                         {"gs_lastSessionTime", kLastSessionSeconds()},
                                         {"gs_version", kVersion()},
                                         {"gs_onlineTimestamp", kMinutesOnline()}});
    Use<Analytics>().LogEvent({std::move(name), std::move(parameters)});
}

void SendGamePlayed(GameType type, int level, GameResult result, bool firstWin, int losses,
                    const Details& details) {
    Send("g_gamePlayed",
         {{"gameType", Named(type)},
          {"progressionValue", level},
          {"result", Named(result)},
          {"isFirstWin", firstWin ? 1 : 0},
          {"totalLoseOnFistWin", losses}},
         details);
}

// Each game type has its own count, for Campain under "totalLoseOnFistWinCampain".
std::string LossesKey(GameType type) { return "totalLoseOnFistWin" + Named(type); }

std::string RandomText(int length, std::string_view alphabet) {
    std::string text;
    // Each character is drawn independently, so characters can repeat. A length of zero or less
    // gives an empty text.
    for (int i = 0; i < length; ++i) text += Random::Shared().Pick(alphabet);
    return text;
}

}  // namespace

Details OrvoAnalytic::CreateDetailParameters(const std::vector<std::pair<std::string, int>>& values) {
    Details details;
    // The numbers travel as text here, unlike the figures that Send adds.
    for (const auto& [key, value] : values) details.push_back({key, std::to_string(value)});
    return details;
}

Details OrvoAnalytic::ProgressDetails() {
    // The level here is the unlocked one itself, one above the gs_reachMaxLevel that Send adds.
    return CreateDetailParameters({{"gd_level", GameData::LevelUnlock()}, {"gd_coin", GameData::Diamond()}});
}

void OrvoAnalytic::i_buttonClick(ChannelID channel, ButtonID button, const Details& details) {
    Send("i_button", {{"sourceID", Named(channel)}, {"buttonID", Named(button)}}, details);
}

void OrvoAnalytic::e_inGameCashflow(ChannelID source, GameCurrency currency, int value, GameEarnType type,
                                    const Details& details) {
    e_inGameCashflow(NameOf(source), currency, value, type, details);
}

// Takes free text, for sources that have no ChannelID; the overload above ends here too.
void OrvoAnalytic::e_inGameCashflow(std::string_view source, GameCurrency currency, int value,
                                    GameEarnType type, const Details& details) {
    Send("e_inGameCashflow",
         {{"sourceID", std::string(source)},
          {"currency", Named(currency)},
          {"value", value},
          {"type", Named(type)}},
         details);
}

void OrvoAnalytic::i_offerBox(std::string_view offer, OfferResult result, const Details& details) {
    Send("i_offerBox", {{"offerID", std::string(offer)}, {"offerResult", Named(result)}}, details);
}

void OrvoAnalytic::i_offerBoxCustom(OfferType type, std::string_view offer, OfferResult result,
                                    Details details) {
    // The list is taken by value so that it can be extended. Inserted at the front, the type
    // follows directly after offerID and offerResult in the event.
    details.insert(details.begin(), {"offerType", Named(type)});
    i_offerBox(offer, result, details);
}

void OrvoAnalytic::i_offerBoxRewardVideo(OfferID offer, OfferResult result, const Details& details) {
    i_offerBoxCustom(OfferType::RewardVideo, NameOf(offer), result, details);
}

void OrvoAnalytic::i_videoAds(OfferID offer, WatchAdResult result, const Details& details) {
    Send("i_videoAds", {{"offerID", Named(offer)}, {"result", Named(result)}}, details);
}

void OrvoAnalytic::g_gamePlayed_Win(GameType type, int level, int passedLevelMax, const Details& details) {
    // With 4 as the highest level passed, winning level 5 is a first win and winning level 4 again
    // is not. A repeated win sends 0 losses and leaves the stored count alone.
    const bool firstWin = passedLevelMax < level;
    const int losses = firstWin ? Use<Store>().GetInt(LossesKey(type)) : 0;
    // Cleared only after it was read above, so the losses are reported once and the next first win
    // counts from zero.
    if (firstWin) Use<Store>().SetInt(LossesKey(type), 0);
    SendGamePlayed(type, level, GameResult::Win, firstWin, losses, details);
}

void OrvoAnalytic::g_gamePlayed_Lose(GameType type, int level, int passedLevelMax, const Details& details) {
    if (passedLevelMax == level) StoredValue<int>{LossesKey(type)}.Add(1);
    SendGamePlayed(type, level, GameResult::Lose, false, kNoCount, details);
}

void OrvoAnalytic::SetUserID(const std::string& id) { Use<Analytics>().SetUserId(id); }

std::string OrvoAnalytic::GetUserId() { return Use<Store>().GetText("group_id"); }

void OrvoAnalytic::SetVersion(int version) { kVersion.Set(version); }

void OrvoAnalytic::SetUserProperties(std::string_view name, const std::string& value) {
    Use<Analytics>().SetUserProperty(std::string(name), value);
}

void OrvoAnalytic::SetUserProperties(UserProperties property, const std::string& value) {
    SetUserProperties(NameOf(property), value);
}

void OrvoAnalytic::SetGameProgessProperties(int progress, int maxReached) {
    // Replaying an earlier level must not lower the property: progress 3 with 8 reached sends
    // nothing, while 8 or 9 is sent.
    if (progress >= maxReached)
        SetUserProperties(UserProperties::gameProgressProperty, std::to_string(progress));
}

void OrvoAnalytic::Awake() {
    // OnAppQuit reads the same unscaled clock, and the difference is the session's length in
    // seconds.
    startSessionTime = Time::UnscaledNow();
    // Raised at the start, so events sent after this already count the current session.
    kSessionCount.Add(1);
    SetUserID(GetUserId());
}

void OrvoAnalytic::Update() {
    second += Time::Delta();
    if (second < kSecondsPerMinute) return;
    // Starting again from zero means that one frame adds at most one minute, however long it took.
    second = 0;
    kMinutesOnline.Set(kMinutesOnline() + 1);
}

void OrvoAnalytic::OnAppQuit() {
    kMinutesOnline.Set(kMinutesOnline());
    // Written only on quitting, so during a session gs_lastSessionTime still tells of an earlier
    // one. A run that ends without this call leaves the old value in place.
    kLastSessionSeconds.Set(static_cast<float>(Time::UnscaledNow() - startSessionTime));
}

std::string StringUtils::RandomString(int length) {
    return RandomText(length, "0123456789ABCDEFGHIJKLMNOPQRSTabcdefghijklmnopqrst");
}

std::string StringUtils::RandomStringNumber(int length) { return RandomText(length, "0123456789"); }

}  // namespace frostrow
