#pragma once

#include <array>
#include <string>

#include "engine/render/image.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "services/analytics/orvo_analytic.h"

namespace frostrow {

// The account block of the settings: who is playing, the login and the logout, the language, and links.
class SettingAvatar final : public Component {
public:
    // A block in a two-player room, `Online`, offers neither login nor logout.
    enum class TypeSetting { Offline, Online };

    Ref<Label> userName;
    Ref<Image> userAvatar;
    Ref<Label> languageName;
    Ref<Image> languageAvatar;
    Ref<Object> btnFacebookLogin;
    Ref<Object> btnFacebookLogout;
    std::string imageDefaultAvatar;
    // The flags of English, Portuguese, Russian and Spanish.
    std::array<std::string, 4> imageCountry;
    TypeSetting typeSettingAvatar = TypeSetting::Offline;

    void FacebookLogin();
    void FacebookLogout();
    void FacebookPageClick();
    void PolicyClick();
    // These two only report the press.
    void GiftCodeClick() const { Report(ButtonID::Giftcode); }
    void LanguageClick() const { Report(ButtonID::Language); }

    void OnEnable() override;
    void OnDisable() override;

private:
    void LoginSuccess();
    void LogoutSuccess();
    void GetUserNameSuccess();
    void GetUserAvatarSuccess();

    void ShowAccount();
    Sequence SetData();
    void SetDataFacebookInAvatar();
    void SetUserName(const std::string& name);
    void CheckFaceBookLogin();
    void SetLanguage();
    void Report(ButtonID button) const;

    Details details;
    SequenceHandle awaitingBackend;
};

}  // namespace frostrow
