#pragma once

#include <functional>
#include <string>

#include "core/data/stored_value.h"
#include "core/singleton.h"
#include "engine/ports/backend.h"
#include "engine/ports/social_login.h"

namespace frostrow {

// The account manager: this run's social login, the backend login that is chained to it, and the requests
// that need them. A request that fails is logged. Answers that arrive after a logout are dropped.
class FacebookAndPlayFabManager final : public FindOrCreateSingleton<FacebookAndPlayFabManager> {
public:
    using SocialCallback = SocialLogin::Callback;
    using TextCallback = std::function<void(const std::string&)>;
    using RankingCallback = std::function<void(const Ranking&)>;

    static constexpr int PictureSize = 140;

    // Without one nobody can log in.
    std::string PlayFabTitleId;
    SocialLogin::Link shareContent;

    Signal<> PostScoreSuccessCallBack;
    Signal<> onBackendLoginFailed;

    // This run's backend login has succeeded. It picks the keys of the account's stored values.
    static bool IsLoggedOnPlayFab() { return Static<AccountLink>().loggedOn; }
    bool IsLoggedOnFacebook() const { return loggedOnSocial; }
    const std::string& PlayFabUserId() const { return playerId; }
    const std::string& FacebookUserId() const { return userId; }
    // These two are empty until they have arrived, and after a logout.
    const std::string& FacebookUserName() const { return userName; }
    const std::string& FacebookUserPictureSprite() const { return userPicture; }

    // `success` runs once the social part has succeeded, before the backend has answered.
    void LogOnFacebook(std::function<void()> success, SocialCallback error = {});
    void LogOutFacebook();
    // Ends both logins for this run only: the social service still knows the user.
    void EndSession();

    // Wraps a callback so that it does nothing once the current login has ended.
    template <class Callback>
    auto BindToSession(Callback callback) const {
        return Bind([this, current = session, callback = std::move(callback)](const auto&... arguments) {
            if (session == current) callback(arguments...);
        });
    }

    // Unless the player is logged on the backend, these three send nothing and never call back.
    void UpdateStat(const std::string& statistic, int value, std::function<void()> success = {});
    // An entry's display name is that player's social user id.
    void GetLeaderboard(const Backend::Page& page, bool friendsOnly, RankingCallback success);
    void GetRankPlayer(const std::string& statistic, RankingCallback success);

    // The id "me" stands for the player. A picture comes as the name under which it can be drawn.
    void GetFacebookUserName(const std::string& id, TextCallback success, SocialCallback error = {});
    void GetFacebookUserPicture(const std::string& id, int size, TextCallback success,
                                SocialCallback error = {});
    // Asks only where the picture is; GetTextureFromGraphResult then downloads it.
    void GetFacebookUserPictureFromUrl(const std::string& id, int size, SocialCallback success,
                                       SocialCallback error = {});
    static void GetTextureFromGraphResult(const SocialResult& result, TextCallback done);
    void ShareOnFacebook(SocialCallback success, SocialCallback error = {});

    // The error's message and details, fit for the log.
    static std::string Report(const BackendError& error);

    void Awake() override;
    void Start() override;

private:
    // Passes an answer on to `success` if it is valid, and else logs it and tells `error`.
    SocialCallback Validated(std::string kind, SocialCallback success, SocialCallback error) const;
    void SetLoggedInfo();
    void LogOnPlayFab(const std::string& accessToken);
    void PlayFabLoginSuccessCallback(const std::string& newPlayerId);
    void UpdatePlayFabDisplayUserName();
    static void PlayFabErrorCallback(const BackendError& error);

    bool loggedOnSocial = false;
    // Counts the logins that have ended.
    int session = 0;
    std::string playerId;
    std::string userId;
    std::string userName;
    std::string userPicture;
};

}  // namespace frostrow
