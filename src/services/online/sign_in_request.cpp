/*
 * Switches between three views: the sign-in panel, a loading sign and the leaderboard. Guard
 * chooses the starting view and begins the wait for the backend, both on enabling and after a
 * failed login.
 */
#include "services/online/sign_in_request.h"

#include "services/online/account_manager.h"
#include "services/online/login_manager.h"

namespace frostrow {

void SignInRequest::OnEnable() {
    LoginGG->OnClick("SignInRequest.LoginGG", *this, [this] {
        FacebookManager::Instance().LoginWithFacebook();
        SetWaiting(true);
    });
    FacebookManager::Subscribe(*this, &FacebookManager::Callbacks::LoginFailedCallBack, [this] { Guard(); });
    Guard();
}

void SignInRequest::Guard() {
    LeaderBoardPanel->SetActive(false);
    // A social session without the backend's answer shows the loading sign, so the player is not
    // asked to sign in twice.
    SetWaiting(FacebookAndPlayFabManager::Instance().IsLoggedOnFacebook());
    // Guard can run again while a wait is pending; stopping it first leaves a single one.
    StopSequences();
    StartSequence(OpenWhenLoggedOn());
}

void SignInRequest::OpenLeaderBoard() {
    SignInPanel->SetActive(false);
    LoadingObj->SetActive(false);
    LeaderBoardPanel->SetActive(true);
}

void SignInRequest::SetWaiting(bool waiting) {
    SignInPanel->SetActive(!waiting);
    LoadingObj->SetActive(waiting);
}

Sequence SignInRequest::OpenWhenLoggedOn() {
    co_await Until(FacebookAndPlayFabManager::IsLoggedOnPlayFab);
    OpenLeaderBoard();
}

}  // namespace frostrow
