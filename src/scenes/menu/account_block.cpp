/*
 * Builds the account block of the settings and fills in the fields of its SettingAvatar, which
 * handles the clicks. The language and gift code buttons also call the menu's controller, which is
 * looked up among the parents.
 */
#include "scenes/menu/account_block.h"

#include "meta/home/ui_menu_controller.h"
#include "services/online/setting_avatar.h"

namespace frostrow {

using namespace Kit;

namespace {

void AddProfileCard(SettingAvatar& block) {
    Image& card = AddPicture(block, "ui/well", Top(0, -120, 620, 240));
    block.imageDefaultAvatar = "icon/person";
    block.userAvatar = AddPicture(card, block.imageDefaultAvatar, Left(112, 0, 164, 164));
    block.userName = AddText(card, "", At(96, 58, 380, 64), Ink(44));

    // Log in and log out share this place, so just one of them may be active at a time.
    constexpr Place kButton = At(96, -42, 380, 104);
    block.btnFacebookLogin = AddButton(card, Term{"login.log_in"}, kButton, Tone::Green, "icon/login")
                                 .Calls<&SettingAvatar::FacebookLogin>(block)
                                 .Owner();
    block.btnFacebookLogout = AddButton(card, Term{"account.log_out"}, kButton, Tone::Red, "icon/logout")
                                  .Calls<&SettingAvatar::FacebookLogout>(block)
                                  .Owner();
}

}  // namespace

void AddAccountBlock(Node parent, Place place) {
    // The result is dereferenced unchecked: the parent must lie under an object that has a
    // UIMenuController.
    UIMenuController& menu = *parent.object.GetInParents<UIMenuController>();
    auto& block = AddBox(parent, "Account", place).Add<SettingAvatar>();
    AddProfileCard(block);

    block.imageCountry = {"icon/flag_en", "icon/flag_pt", "icon/flag_ru", "icon/flag_es"};
    // The button starts with the first flag and the English caption. Label and flag are stored
    // below so that they can be changed later.
    Button& language =
        AddButton(block, Term{"ENGLISH"}, Top(0, -320, 620, 112), Tone::Blue, block.imageCountry[0]);
    language.Calls<&UIMenuController::LanguageClick>(menu).Calls<&SettingAvatar::LanguageClick>(block);
    block.languageName = LabelOf(language);
    // The icon is the last image on the button, after its background. A picture added to the
    // button before this line would be taken instead.
    block.languageAvatar = language.Owner().GetAll<Image>().back();

    AddButton(block, Term{"account.gift_code"}, Top(0, -450, 620, 112), Tone::Gold, "icon/gift")
        .Calls<&UIMenuController::GifcodeClick>(menu)
        .Calls<&SettingAvatar::GiftCodeClick>(block);
    // The privacy link's name is the longer one in most languages.
    AddButton(block, Term{"account.fan_page"}, Top(-166, -580, 288, 100), Tone::Blue, "icon/link")
        .Calls<&SettingAvatar::FacebookPageClick>(block);
    AddButton(block, Term{"account.policy"}, Top(150, -580, 320, 100), Tone::Blue, "icon/policy")
        .Calls<&SettingAvatar::PolicyClick>(block);
}

}  // namespace frostrow
