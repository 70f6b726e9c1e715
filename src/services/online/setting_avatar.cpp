/*
 * Keeps the account block of the settings in step with the login. FacebookManager's signals lead
 * to ShowAccount, which puts up the defaults, replaces them with the account's name and picture if
 * there is a session, and then chooses the button to offer. A name or picture not yet at hand is
 * requested, and its own signal completes the display later. The language part is separate and
 * follows the UpdateData event.
 */
#include "services/online/setting_avatar.h"

#include "core/audio/audio_manager.h"
#include "core/data/game_data.h"
#include "core/events/event_dispatcher.h"
#include "core/ui/toast_mgr.h"
#include "core/utility.h"
#include "engine/ports/device.h"
#include "engine/ui/localization.h"
#include "services/facade/sdk.h"
#include "services/online/account_manager.h"
#include "services/online/login_manager.h"

namespace frostrow {
namespace {

struct LanguageRow {
    std::string_view language;
    const char* term;
};

// The order of the rows is tied to imageCountry, since SetLanguage uses the row's index to pick
// the flag: Russian is row 2 and takes imageCountry[2]. A row added or moved here needs the same
// change there.
constexpr std::array<LanguageRow, 4> kLanguages{{
    {"English (United States)", "ENGLISH"},
    {"Portuguese (Brazil)", "Portugal"},
    {"Russian", "RUSSIAN"},
    {"Spanish (Castilian)", "SPANISH"},
}};

// After a failed login the marker may stay for the next start, but the player must be able to try again now.
bool CountsAsLoggedIn() {
    return GameData::IsLoggedOnPlayFab() == 1 && !FacebookManager::Instance().HasLoginFailed();
}

}  // namespace

void SettingAvatar::OnEnable() {
    using Callbacks = FacebookManager::Callbacks;
    details = OrvoAnalytic::ProgressDetails();
    FacebookManager::Subscribe(*this, &Callbacks::LoginSuccessCallBack, [this] { LoginSuccess(); });
    FacebookManager::Subscribe(*this, &Callbacks::LoginFailedCallBack, [this] { ShowAccount(); });
    FacebookManager::Subscribe(*this, &Callbacks::LogoutSuccessCallBack, [this] { LogoutSuccess(); });
    FacebookManager::Subscribe(*this, &Callbacks::GetUserNameSuccessCallBack,
                               [this] { GetUserNameSuccess(); });
    FacebookManager::Subscribe(*this, &Callbacks::GetUserAvatarSuccessCallBack,
                               [this] { GetUserAvatarSuccess(); });
    Listen(*this, EventID::UpdateData, &SettingAvatar::SetLanguage);
    // Signals are not heard while the block is disabled, so both parts are refreshed on every
    // enabling.
    ShowAccount();
    SetLanguage();
}

void SettingAvatar::OnDisable() { Log::Debug("seting disable"); }

void SettingAvatar::FacebookLogin() {
    PlaySound("button");
    FacebookManager::Instance().LoginWithFacebook();
    Report(ButtonID::LoginFacebook);
}

void SettingAvatar::FacebookLogout() {
    Log::Debug("logout");
    PlaySound("button");
    FacebookManager::Instance().Logout();
    PostEvent(*this, EventID::SetDiamond);
}

void SettingAvatar::FacebookPageClick() {
    PlaySound("button");
    Report(ButtonID::Fanpage);
    if (!Use<Device>().OpenUrl(SDK::ApiInfor().urlFacePage)) ToastMgr::Instance().Show("Error");
}

void SettingAvatar::PolicyClick() {
    PlaySound("button");
    Use<Device>().OpenUrl(SDK::ApiInfor().urlPolicy);
    Report(ButtonID::Policy);
}

void SettingAvatar::LoginSuccess() {
    Log::Debug("setting ok");
    // A second login replaces the first wait, so that only one sequence refreshes the block.
    awaitingBackend.Stop();
    awaitingBackend = StartSequence(SetData());
}

void SettingAvatar::LogoutSuccess() {
    PostEvent(*this, EventID::UpdateData);
    PostEvent(*this, EventID::SetDiamond);
    Log::Debug("logout success");
    // Has to come before ShowAccount, whose button choice reads the marker; with it still at 1 the
    // logout button would stay.
    GameData::IsLoggedOnPlayFab.Set(0);
    ShowAccount();
}

void SettingAvatar::GetUserNameSuccess() {
    SetUserName(FacebookManager::Instance().UserName());
    CheckFaceBookLogin();
}

void SettingAvatar::GetUserAvatarSuccess() {
    userAvatar->picture = FacebookManager::Instance().UserAvatar();
    CheckFaceBookLogin();
}

void SettingAvatar::ShowAccount() {
    // The defaults go in first, so a guest sees them, and so does a logged-on player until the
    // requested name and picture arrive.
    userName->SetTerm("account.user_name");
    userAvatar->picture = imageDefaultAvatar;
    if (FacebookAndPlayFabManager::Instance().IsLoggedOnFacebook()) SetDataFacebookInAvatar();
    CheckFaceBookLogin();
}

Sequence SettingAvatar::SetData() {
    // The login signal is raised after the social part only, so the display waits for the backend
    // as well.
    co_await Until(FacebookAndPlayFabManager::IsLoggedOnPlayFab);
    ShowAccount();
}

void SettingAvatar::SetDataFacebookInAvatar() {
    const auto& account = FacebookAndPlayFabManager::Instance();
    Log::Debug("name:{}", account.FacebookUserName());
    // An empty name means that none is held yet. The request's answer returns through
    // GetUserNameSuccess; the picture below works the same way.
    if (account.FacebookUserName().empty()) {
        FacebookManager::Instance().GetUserName();
    } else {
        SetUserName(account.FacebookUserName());
    }
    if (account.FacebookUserPictureSprite().empty()) {
        FacebookManager::Instance().GetUserAvatar();
    } else {
        userAvatar->picture = account.FacebookUserPictureSprite();
    }
}

void SettingAvatar::SetUserName(const std::string& name) {
    // An empty name leaves the default term in place.
    if (!name.empty()) userName->SetText(ShortenName(name, SDK::ApiInfor().nameLength));
}

void SettingAvatar::CheckFaceBookLogin() {
    // An Online block hides both buttons. An Offline one shows exactly one of them, because the
    // two conditions differ only in the negation.
    const bool offered = typeSettingAvatar == TypeSetting::Offline;
    btnFacebookLogin->SetActive(offered && !CountsAsLoggedIn());
    btnFacebookLogout->SetActive(offered && CountsAsLoggedIn());
}

void SettingAvatar::SetLanguage() {
    const auto row = std::ranges::find(kLanguages, Localization::CurrentLanguage(), &LanguageRow::language);
    // A language outside the table leaves the name and flag as they were, and the index below is
    // never taken from the end position.
    if (row == kLanguages.end()) return;
    languageName->SetTerm(row->term);
    languageAvatar->picture = imageCountry[row - kLanguages.begin()];
}

void SettingAvatar::Report(ButtonID button) const {
    OrvoAnalytic::i_buttonClick(ChannelID::SettingPopup, button, details);
}

}  // namespace frostrow
