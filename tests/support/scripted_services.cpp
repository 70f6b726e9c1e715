/*
 * Stands in for outside services by queueing replies that Poll later delivers, so no request calls
 * back before it has returned. Tests shape the replies through public fields, and most of these
 * are read on delivery, so a change made while an answer waits still counts. Calls such as loads,
 * dialogs and requested addresses are recorded at once, even while the service is silent. The
 * backend sends each reply through Answer, which either refuses or lets the request act.
 */
#include "support/scripted_services.h"

#include <fmt/format.h>

#include "engine/base/text.h"

namespace frostrow {

void ScriptedRemoteConfig::CheckDependencies(std::function<void(Dependencies)> done) {
    answers.Later([this, done] { done(dependencies); });
}

// Any status but Success gives Faulted. The served values stay out of reach of Value until
// Activate.
void ScriptedRemoteConfig::Fetch(std::function<void(Task)> done) {
    answers.Later([this, done] {
        done(outcome.status == FetchInfo::Status::Success ? Task::Completed : Task::Faulted);
    });
}

// Lays the served values over the defaults: defaults a=1, b=2 with b=3 served give a=1, b=3.
void ScriptedRemoteConfig::Activate() {
    for (const auto& [key, text] : served) active[key] = text;
}

// The exchange empties the list, so no event is returned twice. An event "end" with level=3 and
// gs_gold=5 becomes "end level=3".
std::vector<std::string> ScriptedAnalytics::Take() {
    std::vector<std::string> lines;
    for (const AnalyticsEvent& event : std::exchange(events, {})) {
        std::string& line = lines.emplace_back(event.name);
        for (const AnalyticsParameter& parameter : event.parameters) {
            if (parameter.name.starts_with("gs_")) continue;
            std::visit([&](const auto& value) { line += fmt::format(" {}={}", parameter.name, value); },
                       parameter.value);
        }
    }
    return lines;
}

void ScriptedReview::Request(std::function<void(std::optional<std::string>)> done) {
    answers.Later([this, done] { done(fails ? std::nullopt : std::optional<std::string>("ticket")); });
}

// The unit becomes ready on delivery and before the listener hears of it, so the listener can show
// it straight away. A listener must be set by then, as calling an empty std::function throws.
void ScriptedAds::Say(AdEvent about, Kind kind) {
    about.kind = kind;
    answers.Later([this, about] {
        if (about.kind == Kind::Loaded) ready.insert(about.unit);
        listener(about);
    });
}

void ScriptedAds::Load(AdFormat format, const std::string& unit) {
    loads.push_back(unit);
    for (const Kind kind : onLoad) Say({.format = format, .unit = unit}, kind);
}

// Readiness ends at the call, so the unit needs another Loaded event before IsReady is true again.
// An empty onShow leaves the showing without any event.
void ScriptedAds::Show(AdFormat format, const std::string& unit) {
    ready.erase(unit);
    shown.push_back({.format = format, .unit = unit});
    for (const Kind kind : onShow) Say(shown.back(), kind);
}

void ScriptedSocialLogin::Initialise(std::function<void()> done) {
    answers.Later([this, done] {
        initialised = true;
        done();
    });
}

// The token is stored before the callback, which can thus already read it. A failed or cancelled
// login leaves an earlier token in place.
void ScriptedSocialLogin::LogIn(const std::vector<std::string>& /*permissions*/, Callback done) {
    ++dialogs;
    answers.Later([this, done] {
        const std::string id = login.Value("user_id");
        if (login.error.empty() && !login.cancelled) token = Token{"secret-" + id, id};
        done(login);
    });
}

void ScriptedSocialLogin::Get(const std::string& query, Callback done) {
    // The piece after the first slash is the id; a query without one throws here, not in the
    // answer. "me" is resolved at the call, so a later logout does not change the reply.
    std::string id = Split(query, '/').at(1);
    if (id == "me" && token) id = token->userId;
    answers.Later([id, done] { done({.values = {{"name", "Name " + id}}, .picture = "picture/" + id}); });
}

void ScriptedSocialLogin::Share(const Link& /*link*/, Callback done) {
    answers.Later([done] { done({}); });
}

// The token is kept even if the login is refused, because the errors quote it. The player changes
// only on success: "secret-ann" gives "ann".
void ScriptedBackend::LogIn(const std::string& accessToken, Reply<std::string> reply) {
    token = accessToken;
    Answer("LogIn", reply.failed, [=, this] { reply.done(player = Without(accessToken, "secret-")); });
}

void ScriptedBackend::UpdateUserTitleDisplayName(const std::string& /*name*/, Reply<> reply) {
    Answer("UpdateUserTitleDisplayName", reply.failed, reply.done);
}

// Merges key by key, so keys absent from the data keep their old values. A refused update stores
// nothing.
void ScriptedBackend::UpdateUserData(const std::string& playerId, const UserData& data, Reply<> reply) {
    Answer("UpdateUserData", reply.failed, [=, this] {
        for (const auto& [key, value] : data) {
            records[playerId][key] = value;
            uploads.push_back(fmt::format("{}={}", key, value));
        }
        reply.done();
    });
}

// An unknown player gets empty data, not an error.
void ScriptedBackend::GetUserData(const std::string& playerId, Reply<UserData> reply) {
    Answer("GetUserData", reply.failed, [=, this] { reply.done(records[playerId]); });
}

// There is one score for each player whatever the statistic's name. The last update wins, even if
// it is lower.
void ScriptedBackend::UpdatePlayerStatistics(const std::vector<StatisticUpdate>& updates, Reply<> reply) {
    Answer("UpdatePlayerStatistics", reply.failed, [=, this] {
        for (const StatisticUpdate& update : updates) scores[player] = update.value;
        reply.done();
    });
}

void ScriptedBackend::GetLeaderboard(const Page& page, Reply<Ranking> reply) {
    Answer("GetLeaderboard", reply.failed, [=, this] {
        Ranking ranking = Rank();
        ranking.resize(std::min<std::size_t>(ranking.size(), page.maxResults));
        reply.done(ranking);
    });
}

// Filters after ranking, so the entry keeps its position among all players. A player without a
// score gets an empty ranking.
void ScriptedBackend::GetLeaderboardAroundPlayer(const std::string& /*statistic*/, Reply<Ranking> reply) {
    Answer("GetLeaderboardAroundPlayer", reply.failed, [=, this] {
        Ranking ranking = Rank();
        std::erase_if(ranking, [this](const RankedPlayer& entry) { return entry.displayName != player; });
        reply.done(ranking);
    });
}

// Its errors quote the token, as a careless server's might.
void ScriptedBackend::Answer(const std::string& method, std::function<void(const BackendError&)> failed,
                             std::function<void()> act) {
    // Friend leaderboards are requested through GetLeaderboard, so they are refused under that
    // name.
    answers.Later([=, this] {
        refused.contains(method) ? failed({"Refused", {{"token", {token, "bad"}}}}) : act();
    });
}

// The map yields ids in order and the sort is stable, so ties stay in id order: ann 5, bob 9, cid
// 5 rank as bob 0, ann 1, cid 2.
Ranking ScriptedBackend::Rank() const {
    Ranking ranking;
    for (const auto& [id, score] : scores) ranking.push_back({id, 0, score});
    std::ranges::stable_sort(ranking, std::greater(), &RankedPlayer::statValue);
    for (int position = 0; RankedPlayer & entry : ranking) entry.position = position++;
    return ranking;
}

void ScriptedHttp::Get(HttpRequest request, std::function<void(HttpResponse)> done) {
    requested.push_back(request.url);
    answers.Later([this, url = request.url, done] {
        // Checking first keeps the lookup from adding an empty page for an unknown address.
        done(pages.contains(url) ? HttpResponse{pages[url]} : HttpResponse{.error = "not found"});
    });
}

}  // namespace frostrow
