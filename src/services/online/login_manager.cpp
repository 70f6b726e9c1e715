/*
 * Runs the login in two stages and tells the screens about them through shared signals. The social
 * login comes first; on its success the marker IsLoggedOnPlayFab is set and a sequence watches for
 * the cloud record until a deadline. If the record does not come, or the backend login fails,
 * AbandonLogin takes back as much as wasLoggedInBefore allows. The same marker triggers the
 * automatic login at start-up.
 */
#include "services/online/login_manager.h"

#include "core/data/game_data.h"
#include "core/events/achievements.h"
#include "core/ui/toast_mgr.h"
#include "engine/scene/time.h"
#include "services/online/account_manager.h"
#include "services/online/cloud_save.h"

namespace frostrow {
namespace {

constexpr int kAvatarSize = 115;
constexpr int kSplashPosition = 1;
// For the backend's login and the first read of the record together.
constexpr double kBackendPatience = 10;

FacebookAndPlayFabManager& Account() { return FacebookAndPlayFabManager::Instance(); }

}  // namespace

void FacebookManager::Subscribe(Component& subscriber, Signal<> Callbacks::*which,
                                std::function<void()> callback) {
    Signal<>& signal = Static<Callbacks>().*which;
    signal.Connect(subscriber, std::move(callback));
    // Ties the connection to the enabled state. A component that subscribes in OnEnable would
    // otherwise still be called while disabled.
    subscriber.UponDisable([&signal, &subscriber] { signal.Disconnect(subscriber); });
}

void FacebookManager::Awake() {
    // An instance that fails this check must not go on, or it would connect to the backend's
    // failure signal and start a login of its own.
    if (!CheckInstance()) return;
    Account().onBackendLoginFailed.Connect(*this, [this] { AbandonLogin(); });
    StartSequence(DelayInitFB());
}

Sequence FacebookManager::DelayInitFB() {
    while (!Use<SocialLogin>().IsInitialised()) co_await NextFrame();
    if (GameData::IsLoggedOnPlayFab() == 1) LoginWithFacebook();
}

void FacebookManager::LoginWithFacebook() {
    if (Account().PlayFabTitleId.empty()) return Log::Error("PlayFabTitleId is null.");
    if (Account().IsLoggedOnFacebook()) return;
    // A refusal at this stage only raises the signal: the marker is first set in OnSocialLogin, so
    // there is nothing to undo.
    Account().LogOnFacebook(Bind([this] { OnSocialLogin(); }),
                            [](const SocialResult&) { Static<Callbacks>().LoginFailedCallBack.Emit(); });
}

void FacebookManager::OnSocialLogin() {
    loginFailed = false;
    // Must be read before the next line sets the marker to 1, or a first login would look like a
    // returning player's to AbandonLogin.
    wasLoggedInBefore = GameData::IsLoggedOnPlayFab() == 1;
    GameData::IsLoggedOnPlayFab.Set(1);
    // The cloud save hears this first, and forgets what it knew of an earlier account.
    Static<Callbacks>().LoginSuccessCallBack.Emit();
    // A wait left from an earlier login has an earlier deadline and could abandon this one.
    awaitingRecord.Stop();
    awaitingRecord = StartSequence(CheckAchievementFB());
}

Sequence FacebookManager::CheckAchievementFB() {
    // Unscaled time keeps the deadline running when game time is slowed or paused. A login at 100
    // s is given up on the first frame at or after 110 s.
    const double deadline = Time::UnscaledNow() + kBackendPatience;
    while (!PlayfabDataServer::Instance().IsRecordKnown()) {
        if (Time::UnscaledNow() >= deadline) {
            Log::Warning("The backend has not answered the login in time");
            // This stops the very sequence that is running, through awaitingRecord, so only the
            // return follows.
            AbandonLogin();
            co_return;
        }
        co_await NextFrame();
    }
    if (PlayfabDataServer::Instance().IsNewAccount() && Scenes::Active().buildIndex != kSplashPosition) {
        Achievements::AddProgress(Achievements::kNewAccount);
    }
}

// A returning player is tried again at the next start. A first login is undone altogether.
void FacebookManager::AbandonLogin() {
    awaitingRecord.Stop();
    loginFailed = true;
    if (wasLoggedInBefore) {
        // The marker stays 1 here, and DelayInitFB looks for it at the next start.
        Account().EndSession();
    } else {
        Account().LogOutFacebook();
        GameData::IsLoggedOnPlayFab.Set(0);
    }
    ToastMgr::Instance().Show("Error");
    Static<Callbacks>().LoginFailedCallBack.Emit();
}

void FacebookManager::Logout() {
    Log::Debug("logout1");
    // Without this the deadline could still pass after the logout and report a failed login. The
    // marker is not touched here; SettingAvatar clears it when it hears the logout signal.
    awaitingRecord.Stop();
    Account().LogOutFacebook();
    Static<Callbacks>().LogoutSuccessCallBack.Emit();
}

void FacebookManager::GetUserName() {
    Account().GetFacebookUserName(Account().FacebookUserId(), Bind([this](const std::string& name) {
                                      // Stored before the signal is raised, because listeners
                                      // fetch the name through UserName().
                                      userName = name;
                                      Static<Callbacks>().GetUserNameSuccessCallBack.Emit();
                                  }));
}

void FacebookManager::GetUserAvatar() {
    Account().GetFacebookUserPicture(Account().FacebookUserId(), kAvatarSize,
                                     Bind([this](const std::string& picture) {
                                         userAvatar = picture;
                                         Static<Callbacks>().GetUserAvatarSuccessCallBack.Emit();
                                     }));
}

void FacebookManager::LogEvent(const std::string& name, int level) {
    Use<SocialLogin>().LogAppEvent(name, 1, {{"level", std::to_string(level)}});
}

}  // namespace frostrow
