#pragma once

#include <string_view>
#include <vector>

#include "core/singleton.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "meta/home/wallet.h"
#include "services/analytics/orvo_analytic.h"

namespace frostrow {

// The home screen: what it offers on arrival, its red dots, and the handlers of its buttons. How the last
// level ended, it reads from Static<AfterLevel>().
class UIMenuController final : public SceneSingleton<UIMenuController> {
public:
    // Whether a claim of the seven-day reward is waiting today.
    static bool IsDailyRewardDue();
    // The wheel's stars without those that have yet to fly in.
    static int LandedStars();

    // Shows Play, or the offer that follows a win or a loss.
    void CheckState();
    void ShowRedDotSpin();
    void DeactiveHandTut() { spinHandTut->SetActive(false); }

    // Each opens a page.
    void PlayLevelClick() { Open("PlayLevel", ButtonID::SelectLevel); }
    void SettingClick() { Open("Setting", ButtonID::Setting); }
    void DailyRewardClick() { Open("DailyReward", ButtonID::DailyReward); }
    void MainArchievementClick() { Open("GalleryPage", ButtonID::Achievement); }
    void ShopClick() { Open("ShopPage", ButtonID::Shop); }
    void SkinClick() { Open("SkinPage", ButtonID::Skin); }
    void LeaderBoardClick() { Open("LeaderBoardPageTab", ButtonID::LeaderBoard); }
    void GifcodeClick() { Open("Gifcode", ButtonID::Giftcode, ChannelID::SettingPopup); }
    void Rate() { Open("Rate", ButtonID::Rate); }
    void PVPClick();
    // The lucky wheel.
    void LuckyBoxClick();
    void ArchievementClick();
    // The shop at its coins for 0, and else at its items.
    void ItemClick(int index);
    void LanguageClick();

    void StarClick(int id);
    void RateMe();
    void ConfirmCLick();
    void ClosePvPPanel();
    // Passes the offer over for Play, and presses it. Past the last level Play only says so, and stays.
    void SetNext();

    // Each grants its reward for a video.
    void X2Reward();
    void GetShieldAds();
    void GetSpeedAds();

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    Ref<Button> PlayGameBtn;
    Ref<Object> X2RewardBtn;
    Ref<Label> extraCoinsText;
    Ref<Label> multiplierText;
    Ref<Object> SkipBtn;
    Ref<Object> NothanksBtn;
    Ref<Label> levelText;
    // Tells that `levelText` names the level just won, and not the next.
    Ref<Object> levelWonMark;
    // The object of the page "DailyReward".
    Ref<Object> daillyRewardPanel;
    Ref<Object> RedDotDaily;
    Ref<Object> effectSpin;
    Ref<Object> spinHandTut;
    Ref<Object> redDotSkin;
    Ref<Label> luckyBoxProgress;
    Ref<Button> rate;
    std::vector<Ref<Object>> activeStar;
    // The looks of a switch between playing alone and together, where a page has one.
    Ref<Object> sigleOn;
    Ref<Object> sigleOff;
    Ref<Object> multiOn;
    Ref<Object> multiOff;
    // The shop's strip, and the two parts of it that the counters lead to.
    Ref<ScrollView> shopContent;
    Ref<Object> shopCoins;
    Ref<Object> shopItems;

private:
    void Open(std::string_view page, ButtonID button, ChannelID channel = ChannelID::Home);
    void Report(ButtonID button) const { OrvoAnalytic::i_buttonClick(ChannelID::Home, button, details); }
    Sequence OfferDailyReward();
    Sequence CheckFaceLogin();
    void ShowOffer(const Ref<Object>& offer);
    void OfferItems(RewardKind kind, ButtonID button, OfferID offer, int achievement, int dailyAchievement);
    int ExtraCoins() const { return (xCount - 1) * levelCoins; }
    void UpdateSkinNotifi();
    void UpdateSpineText();
    void SetDataAffterLoginFacebook();
    void ShowPoliffish() const;

    Details details;
    // What the last level paid, as it stood on arrival.
    int levelCoins = 0;
    int xCount = 0;
    int idStarRate = 0;
    bool lossReported = false;
    SequenceHandle activeNothanks;
};

}  // namespace frostrow
