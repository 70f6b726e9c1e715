#pragma once

#include <functional>
#include <string>

#include "core/singleton.h"

namespace frostrow {

// The login as the screens see it: the game's own steps around the account manager's, the automatic
// login at start-up, and the news of both.
class FacebookManager final : public SceneSingleton<FacebookManager> {
public:
    struct Callbacks {
        // The social part has succeeded; the backend has yet to answer.
        Signal<> LoginSuccessCallBack;
        // The player cancelled, or a service refused or stayed silent; the player is a guest.
        Signal<> LoginFailedCallBack;
        Signal<> LogoutSuccessCallBack;
        Signal<> GetUserNameSuccessCallBack;
        Signal<> GetUserAvatarSuccessCallBack;
    };

    // Calls back until the component is next disabled, so it belongs in OnEnable.
    static void Subscribe(Component& subscriber, Signal<> Callbacks::*which, std::function<void()> callback);

    // Does nothing while a login is under way or done.
    void LoginWithFacebook();
    // Gives up a login that the backend has not completed, and tells the player.
    void AbandonLogin();
    bool HasLoginFailed() const { return loginFailed; }
    void Logout();

    // Their answers arrive in the two accessors below, and then their callbacks are raised.
    void GetUserName();
    void GetUserAvatar();
    const std::string& UserName() const { return userName; }
    const std::string& UserAvatar() const { return userAvatar; }

    static void LogEvent(const std::string& name, int level);

    void Awake() override;

private:
    Sequence DelayInitFB();
    void OnSocialLogin();
    Sequence CheckAchievementFB();

    std::string userName;
    std::string userAvatar;
    SequenceHandle awaitingRecord;
    bool wasLoggedInBefore = false;
    bool loginFailed = false;
};

}  // namespace frostrow
