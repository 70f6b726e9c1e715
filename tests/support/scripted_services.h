#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/ports/ad_mediation.h"
#include "engine/ports/analytics.h"
#include "engine/ports/answers.h"
#include "engine/ports/backend.h"
#include "engine/ports/http.h"
#include "engine/ports/picture_decoder.h"
#include "engine/ports/remote_config.h"
#include "engine/ports/review.h"
#include "engine/ports/social_login.h"

// Outside services as a test writes them. Left alone, each answers well and in the next frame.
namespace frostrow {

// Its answers wait for as long as it is `silent`.
template <class Interface>
struct Scripted : Interface {
    bool silent = false;
    Answers answers;

    void Poll() override {
        if (!silent) answers.Deliver();
    }
};

struct ScriptedRemoteConfig final : Scripted<RemoteConfig> {
    Dependencies dependencies;
    FetchInfo outcome{FetchInfo::Status::Success};
    Values served;

    void CheckDependencies(std::function<void(Dependencies)> done) override;
    void SetDefaults(Values defaults) override { active = std::move(defaults); }
    void Fetch(std::function<void(Task)> done) override;
    FetchInfo LastFetch() const override { return outcome; }
    void Activate() override;
    std::string Value(const std::string& key) const override {
        return active.contains(key) ? active.at(key) : "";
    }

private:
    Values active;
};

struct ScriptedAnalytics final : Analytics {
    std::vector<AnalyticsEvent> events;

    void LogEvent(const AnalyticsEvent& event) override { events.push_back(event); }
    // Those since the last call, each as "name key=value ..." without the game's state ("gs_").
    std::vector<std::string> Take();
};

struct ScriptedReview final : Scripted<Review> {
    bool fails = false;
    int launches = 0;

    void Request(std::function<void(std::optional<std::string>)> done) override;
    void Launch(const std::string& /*ticket*/) override { ++launches; }
};

struct ScriptedAds final : Scripted<AdMediation> {
    using Kind = AdEvent::Kind;

    // What the service says to each load and to each showing.
    std::vector<Kind> onLoad{Kind::Loaded};
    std::vector<Kind> onShow{Kind::Displayed, Kind::ReceivedReward, Kind::Hidden};
    std::vector<std::string> loads;
    std::vector<AdEvent> shown;
    bool bannerVisible = false;

    void Say(AdEvent about, Kind kind);

    void SetListener(std::function<void(const AdEvent&)> newListener) override {
        listener = std::move(newListener);
    }
    void Initialise(const std::string& /*sdkKey*/, std::function<void()> done) override {
        answers.Later(done);
    }
    void Load(AdFormat format, const std::string& unit) override;
    bool IsReady(AdFormat /*format*/, const std::string& unit) const override { return ready.contains(unit); }
    void Show(AdFormat format, const std::string& unit) override;
    void CreateBanner(const std::string& unit, BannerAnchor /*anchor*/) override {
        Load(AdFormat::Banner, unit);
    }
    void SetBannerVisible(const std::string& /*unit*/, bool visible) override { bannerVisible = visible; }

private:
    std::function<void(const AdEvent&)> listener;
    std::set<std::string> ready;
};

// The user with the id X has the token "secret-X", the name "Name X" and the picture "picture/X".
struct ScriptedSocialLogin final : Scripted<SocialLogin> {
    // What the next login answers.
    SocialResult login{.values = {{"user_id", "ann"}}};
    std::optional<Token> token;
    int dialogs = 0;

    void Initialise(std::function<void()> done) override;
    bool IsInitialised() const override { return initialised; }
    void LogIn(const std::vector<std::string>& permissions, Callback done) override;
    std::optional<Token> CurrentToken() const override { return token; }
    void LogOut() override { token.reset(); }
    void Get(const std::string& query, Callback done) override;
    void Share(const Link& link, Callback done) override;

private:
    bool initialised = false;
};

// A player's id is the social user's. A request acts when it is answered.
struct ScriptedBackend final : Scripted<Backend> {
    // The names of the methods that answer with an error.
    std::set<std::string> refused;
    std::map<std::string, UserData> records;
    // Every pair that was taken, as "key=value".
    std::vector<std::string> uploads;
    std::map<std::string, int> scores;

    void SetTitleId(std::string /*titleId*/) override {}
    void LogIn(const std::string& accessToken, Reply<std::string> reply) override;
    void UpdateUserTitleDisplayName(const std::string& name, Reply<> reply) override;
    void UpdateUserData(const std::string& playerId, const UserData& data, Reply<> reply) override;
    void GetUserData(const std::string& playerId, Reply<UserData> reply) override;
    void UpdatePlayerStatistics(const std::vector<StatisticUpdate>& updates, Reply<> reply) override;
    void GetLeaderboard(const Page& page, Reply<Ranking> reply) override;
    void GetFriendLeaderboard(const Page& page, Reply<Ranking> reply) override {
        GetLeaderboard(page, reply);
    }
    void GetLeaderboardAroundPlayer(const std::string& statistic, Reply<Ranking> reply) override;

private:
    void Answer(const std::string& method, std::function<void(const BackendError&)> failed,
                std::function<void()> act);
    Ranking Rank() const;

    std::string token;
    std::string player;
};

// Any other address fails.
struct ScriptedHttp final : Scripted<Http> {
    std::map<std::string, std::string> pages;
    std::vector<std::string> requested;

    void Get(HttpRequest request, std::function<void(HttpResponse)> done) override;
};

// Takes the bytes for the picture's name.
struct ScriptedPictures final : PictureDecoder {
    std::optional<Picture> Decode(std::string_view bytes) override {
        return Picture{std::string(bytes), 64, 64};
    }
    float OpacityAt(std::string_view /*picture*/, Vec2 /*point*/) override { return 1; }
};

}  // namespace frostrow
