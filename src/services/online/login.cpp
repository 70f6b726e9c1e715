/*
 * Takes the player out of the login scene along one of two paths. A guest leaves at the press of a
 * button, while a sequence started with the scene waits until the cloud record is known and then
 * leaves by itself. The login callbacks only switch the loading sign.
 */
#include "services/online/login.h"

#include "core/audio/audio_manager.h"
#include "core/data/game_data.h"
#include "core/ui/fade_mgr.h"
#include "services/online/cloud_save.h"
#include "services/online/login_manager.h"

namespace frostrow {
namespace {

void LeaveFor(const char* scene) {
    // The lambda keeps the bare pointer, so callers must pass text that outlives the fade, such as
    // the string literals used here.
    FadeMgr::Instance().Fade([scene] { Scenes::Load(scene); });
}

}  // namespace

void Login::OnEnable() {
    using Callbacks = FacebookManager::Callbacks;
    FacebookManager::Subscribe(*this, &Callbacks::LoginSuccessCallBack, [this] { loading->SetActive(true); });
    FacebookManager::Subscribe(*this, &Callbacks::LoginFailedCallBack, [this] { loading->SetActive(false); });
}

void Login::Start() {
    details = OrvoAnalytic::ProgressDetails();
    StartSequence(WaitForLoginSuccess());
}

void Login::LoginFacebook() {
    OrvoAnalytic::i_buttonClick(ChannelID::Login, ButtonID::LoginFacebook, details);
    FacebookManager::Instance().LoginWithFacebook();
}

void Login::PlayAsGuest() {
    OrvoAnalytic::i_buttonClick(ChannelID::Login, ButtonID::GuestLogin, details);
    PlaySound("button");
    LeaveFor(GameData::IsTutorial() ? "Menu" : "level_0");
}

Sequence Login::WaitForLoginSuccess() {
    const PlayfabDataServer& cloud = PlayfabDataServer::Instance();
    while (!cloud.IsRecordKnown()) co_await NextFrame();
    // The test is on IsNewAccount because IsCreatedAccount can be true for a new account as well.
    if (!cloud.IsNewAccount()) GameData::IsTutorialMenu.Set(true);
    LeaveFor(cloud.IsNewAccount() ? "level_0" : "Menu");
}

}  // namespace frostrow
