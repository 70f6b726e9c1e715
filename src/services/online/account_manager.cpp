/*
 * Chains two logins: the social service first, then the backend with the social access token.
 * LogOnFacebook leads through SetLoggedInfo to LogOnPlayFab, whose success sets the shared
 * AccountLink flag that the backend requests check before they send anything. Social answers pass
 * through Validated, which sorts them into success and error. Callbacks that change state or reach
 * a caller are mostly bound to the session number, so EndSession silences those still under way by
 * raising it.
 */
#include "services/online/account_manager.h"

#include <fmt/ranges.h>

#include "core/ui/image_utils.h"
#include "engine/base/json.h"
#include "engine/base/text.h"

namespace frostrow {
namespace {

using Manager = FacebookAndPlayFabManager;

const char* Spelled(bool value) { return value ? "True" : "False"; }

// A service may quote the access token in any text that it answers with.
std::string WithoutToken(std::string text) {
    const std::optional<SocialLogin::Token> token = Use<SocialLogin>().CurrentToken();
    return token ? Without(std::move(text), token->text) : text;
}

bool ValidateResult(const std::string& kind, const SocialResult& result) {
    if (result.error.empty() && !result.cancelled) return true;
    std::map<std::string, std::string> values = result.values;
    // The token is dropped here by its key, but the error text may quote it too. The finished line
    // is therefore searched for the current token and for this result's own, since a failed answer
    // can carry one that never became current.
    values.erase("access_token");
    const std::string line =
        WithoutToken(fmt::format("{} is invalid (Cancelled={}, Error={}, JSON={})", kind,
                                 Spelled(result.cancelled), result.error, ToJson(values)));
    // A player who closes the login has changed their mind, which is nothing to report as a fault.
    if (result.cancelled && result.error.empty()) {
        Log::Info("{}", Without(line, result.Value("access_token")));
    } else {
        Log::Error("{}", Without(line, result.Value("access_token")));
    }
    return false;
}

bool RequireBackend(std::string_view operation) {
    if (!Manager::IsLoggedOnPlayFab()) Log::Error("Tallyboard.{} => Not logged on PlayFab!", operation);
    return Manager::IsLoggedOnPlayFab();
}

// The size is used for both sides: "me" and 140 give
// "/me/picture?type=square&height=140&width=140".
std::string PictureQuery(const std::string& id, int size) {
    return fmt::format("/{0}/picture?type=square&height={1}&width={1}", id, size);
}

// An id from a leaderboard was chosen by another player, and must not steer the query elsewhere.
bool RequirePlainId(const std::string& id, const Manager::SocialCallback& error) {
    // "me" and "1234" pass, while "12/friends" or "12?x" would change the path or the query. The
    // characters are taken as unsigned because std::isalnum is undefined for negative values.
    const bool plain =
        !id.empty() && std::ranges::all_of(id, [](unsigned char c) { return std::isalnum(c); });
    if (plain) return true;
    Log::Warning("A user id is empty or holds more than letters and digits");
    if (error) error({.error = "invalid user id"});
    return false;
}

}  // namespace

void Manager::Awake() {
    FindOrCreateSingleton::Awake();
    Owner().SetLasting(true);
    SocialLogin& social = Use<SocialLogin>();
    Log::Debug("Tallyboard.Awake => FB.IsInitialized: {}", Spelled(social.IsInitialised()));
    // The app is activated from the callback, once the service is ready. If it is initialised
    // already, both steps are skipped.
    if (!social.IsInitialised()) social.Initialise([] { Use<SocialLogin>().ActivateApp(); });
}

void Manager::Start() { Use<Backend>().SetTitleId(PlayFabTitleId); }

void Manager::LogOnFacebook(std::function<void()> success, SocialCallback error) {
    SocialLogin& social = Use<SocialLogin>();
    const std::optional<SocialLogin::Token> token = social.CurrentToken();
    Log::Debug("Tallyboard.LogOnFacebook => FB.IsInitialized: {}", Spelled(social.IsInitialised()));
    Log::Debug("Tallyboard.LogOnFacebook => FB.IsLoggedIn: {}", Spelled(token.has_value()));

    // The id must be stored before SetLoggedInfo, because the backend login started there ends by
    // sending it as the display name.
    const auto logOn = [this, success](const std::string& id) {
        userId = id;
        SetLoggedInfo();
        if (success) success();
    };
    // A token left from an earlier login needs no dialog, so `success` runs before this call
    // returns and `error` is never used.
    if (token) return logOn(token->userId);

    const auto accepted = [logOn](const SocialResult& result) {
        Log::Debug("Tallyboard.LogOnFacebook => FB.IsLoggedIn: {}",
                   Spelled(Use<SocialLogin>().CurrentToken().has_value()));
        logOn(result.Value("user_id"));
    };
    social.LogIn({"public_profile", "email"}, Validated("LoginResult", accepted, std::move(error)));
}

void Manager::LogOutFacebook() {
    Use<SocialLogin>().LogOut();
    EndSession();
}

void Manager::EndSession() {
    // Callbacks bound earlier hold the old number and now do nothing. Clearing the shared flag
    // also turns the stored values back to the guest's keys. The two ids keep their last values
    // until another login replaces them.
    ++session;
    Static<AccountLink>().loggedOn = false;
    loggedOnSocial = false;
    userName.clear();
    userPicture.clear();
}

void Manager::SetLoggedInfo() {
    loggedOnSocial = true;
    GetFacebookUserName("me", [this](const std::string& name) { userName = name; });
    // The backend may still be logged on when the social login is repeated, and is then left
    // alone. Without a token it is sent an empty text.
    if (!IsLoggedOnPlayFab())
        LogOnPlayFab(Use<SocialLogin>().CurrentToken().value_or(SocialLogin::Token()).text);
}

void Manager::LogOnPlayFab(const std::string& accessToken) {
    const auto succeeded = [this](const std::string& id) { PlayFabLoginSuccessCallback(id); };
    const auto failed = [this](const BackendError& error) {
        PlayFabErrorCallback(error);
        onBackendLoginFailed.Emit();
    };
    // Both outcomes are bound, so a late failure cannot raise onBackendLoginFailed for a login
    // that the player has already ended.
    Use<Backend>().LogIn(accessToken, {BindToSession(succeeded), BindToSession(failed)});
}

void Manager::PlayFabLoginSuccessCallback(const std::string& newPlayerId) {
    // The flag comes first: UpdatePlayFabDisplayUserName below checks it and would otherwise send
    // nothing.
    Static<AccountLink>().loggedOn = true;
    playerId = newPlayerId;
    GetFacebookUserPicture("me", PictureSize, [this](const std::string& picture) { userPicture = picture; });
    UpdatePlayFabDisplayUserName();
}

// Leaderboards name their players by it, and ask the social service for the rest.
void Manager::UpdatePlayFabDisplayUserName() {
    if (!RequireBackend("UpdatePlayFabDisplayUserName")) return;
    Use<Backend>().UpdateUserTitleDisplayName(userId, {[] {}, PlayFabErrorCallback});
}

void Manager::UpdateStat(const std::string& statistic, int value, std::function<void()> success) {
    if (!RequireBackend("UpdateStat")) return;
    // The caller's callback runs before the signal, so listeners find its work done. A logout in
    // the meantime drops both, while an error is still logged because PlayFabErrorCallback is not
    // bound.
    const auto done = [this, statistic, value, success] {
        if (success) success();
        Log::Debug("Tallyboard.UpdateStat => Success! (Statistic '{}', value {})", statistic, value);
        PostScoreSuccessCallBack.Emit();
    };
    Use<Backend>().UpdatePlayerStatistics({{statistic, value}}, {BindToSession(done), PlayFabErrorCallback});
}

void Manager::GetLeaderboard(const Backend::Page& page, bool friendsOnly, RankingCallback success) {
    if (!RequireBackend("GetLeaderboard")) return;
    // `success` is called without a check, so it must not be empty.
    const auto done = [page, friendsOnly, success](const Ranking& ranking) {
        success(ranking);
        Log::Debug("Tallyboard.GetLeaderboard => Success! (Statistic '{}', {}, {} items found)",
                   page.statistic, friendsOnly ? "Friends" : "Global", ranking.size());
    };
    const Backend::Reply<Ranking> reply{BindToSession(done), PlayFabErrorCallback};
    if (friendsOnly) {
        Use<Backend>().GetFriendLeaderboard(page, reply);
    } else {
        Use<Backend>().GetLeaderboard(page, reply);
    }
}

void Manager::GetRankPlayer(const std::string& statistic, RankingCallback success) {
    if (!RequireBackend("GetLeaderboard")) return;
    Use<Backend>().GetLeaderboardAroundPlayer(statistic,
                                              {BindToSession(std::move(success)), PlayFabErrorCallback});
}

void Manager::GetFacebookUserName(const std::string& id, TextCallback success, SocialCallback error) {
    if (!RequirePlainId(id, error)) return;
    const auto accepted = [success](const SocialResult& result) {
        Log::Debug("FacebookAndPlayFabManager.GetFacebookUserName => Success! (name: {})",
                   result.Value("name"));
        success(result.Value("name"));
    };
    Use<SocialLogin>().Get('/' + id, Validated("GraphResult", accepted, std::move(error)));
}

void Manager::GetFacebookUserPicture(const std::string& id, int size, TextCallback success,
                                     SocialCallback error) {
    if (!RequirePlainId(id, error)) return;
    // A valid answer can still hold no usable picture. `error` is therefore copied into this
    // callback as well as into Validated, and whichever finds the fault calls it.
    const auto accepted = [success, error](const SocialResult& result) {
        if (const auto picture = ImageUtils::CreateSprite(result.picture)) {
            success(picture->name);
            Log::Debug("Tallyboard.GetFacebookUserPicture => Success!");
        } else if (error) {
            error(result);
        }
    };
    Use<SocialLogin>().Get(PictureQuery(id, size), Validated("GraphResult", accepted, error));
}

void Manager::GetFacebookUserPictureFromUrl(const std::string& id, int size, SocialCallback success,
                                            SocialCallback error) {
    if (!RequirePlainId(id, error)) return;
    const auto accepted = [success](const SocialResult& result) {
        success(result);
        Log::Debug("Tallyboard.GetFacebookUserPictureUrl => Success!");
    };
    // By default the service redirects to the image itself. With redirect=false it answers with
    // JSON, whose data.url GetTextureFromGraphResult reads.
    Use<SocialLogin>().Get(PictureQuery(id, size) + "&redirect=false",
                           Validated("GraphResult", accepted, std::move(error)));
}

void Manager::GetTextureFromGraphResult(const SocialResult& result, TextCallback done) {
    // If the download yields no picture, `done` is never called. Nor is this bound to the session,
    // so an answer can arrive after a logout.
    ImageUtils::Download(result.Value("data.url"), [done](const std::optional<ImageUtils::Picture>& picture) {
        if (picture) done(picture->name);
    });
}

void Manager::ShareOnFacebook(SocialCallback success, SocialCallback error) {
    // Neither callback runs in this case.
    if (!loggedOnSocial) return Log::Error("Tallyboard.ShareOnFacebook => Not logged on Facebook!");
    Use<SocialLogin>().Share(shareContent, Validated("ShareResult", std::move(success), std::move(error)));
}

Manager::SocialCallback Manager::Validated(std::string kind, SocialCallback success,
                                           SocialCallback error) const {
    // The session is fixed when the request is made, not when it is answered. The check runs
    // inside the bound part, so an answer from an ended session is not even logged. Either
    // callback may be empty.
    return BindToSession([kind, success, error](const SocialResult& result) {
        const SocialCallback& next = ValidateResult(kind, result) ? success : error;
        if (next) next(result);
    });
}

std::string Manager::Report(const BackendError& error) {
    // Without a message the details are left out too. Otherwise each detail gets a line of its
    // own, such as "Email => too short | not valid".
    if (error.message.empty()) return "[No error message from PlayFab]";
    std::string report = error.message + "\r\n";
    for (const auto& [name, messages] : error.details) {
        report += fmt::format("{} => {}\r\n", name, fmt::join(messages, " | "));
    }
    return WithoutToken(report);
}

void Manager::PlayFabErrorCallback(const BackendError& error) {
    Log::Error("Tallyboard.PlayFabErrorCallback => {}", Report(error));
}

}  // namespace frostrow
