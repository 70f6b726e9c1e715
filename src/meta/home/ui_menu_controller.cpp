/*
 * Decides what the home screen offers on arrival and answers its buttons. OnEnable notes the
 * level's coins, draws a multiplier and starts OfferDailyReward, which shows the daily page if a
 * claim is due and ends in CheckState. That picks Play, the multiplied reward or the skip, and
 * ShowOffer puts it on screen. Static<AfterLevel> carries the last result in, and its isFirstPlay
 * flag keeps a used offer from returning. Events for stars, skins and balance refresh the counters
 * and red dots, and rewards from videos are paid through ShowCoinsCollected.
 */
#include "meta/home/ui_menu_controller.h"

#include "core/audio/audio_manager.h"
#include "core/data/game_data.h"
#include "core/events/achievements.h"
#include "core/events/event_dispatcher.h"
#include "core/ui/toast_mgr.h"
#include "core/ui/ui_manager.h"
#include "meta/home/show_coins_collected.h"
#include "meta/rewards/daily_reward.h"
#include "play/level/after_level.h"
#include "services/facade/rewarded_offer.h"
#include "services/facade/sdk.h"
#include "services/online/account_manager.h"
#include "services/online/cloud_save.h"
#include "services/online/login_manager.h"

namespace frostrow {
namespace {

constexpr int kFirstDailyLevel = 4;
constexpr int kDayTwoSkin = 5;
constexpr int kDaySevenSkin = 6;
constexpr float kDailyAfterLoginDelay = 1;

constexpr int kLastLevelWithoutOffer = 3;
constexpr int kHighestFourfoldDraw = 20;
constexpr int kMostFourfoldCoins = 3000;
constexpr float kNothanksDelay = 3;
constexpr int kItemsPerVideo = 2;

constexpr float kAchievementsDelay = 0.05f;
constexpr int kLongestStarLine = 1000;
constexpr int kFifthStar = 4;

int DrawMultiplier(int levelCoins) {
    // A draw of 0 to 20 gives 4, provided that the level paid no more than 3000 coins; everything
    // else gives 3.
    return Random::Shared().Range(0, 100) <= kHighestFourfoldDraw && levelCoins <= kMostFourfoldCoins ? 4 : 3;
}

void SetActiveIfPresent(const Ref<Object>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

bool UIMenuController::IsDailyRewardDue() {
    // On day 0 an open claim also needs level 4 to be reached; on other days the open claim is
    // enough.
    return DailyReward::IsClaimOpen() &&
           (GameData::Day() != 0 || GameData::CurrentLevel() >= kFirstDailyLevel);
}

int UIMenuController::LandedStars() {
    // With 12 stars for the wheel and 3 yet to fly, 9 have landed.
    return UserLocalData::NumberStarToSpin() - UserLocalData::CheckNumberStar();
}

void UIMenuController::OnEnable() {
    Static<AfterLevel>().countDie = 0;
    ShowRedDotSpin();
    levelCoins = AfterLevel::coinColleted();
    // Coins and multiplier must both stand before OfferDailyReward starts, since its CheckState
    // prints the extra coins from them.
    xCount = DrawMultiplier(levelCoins);
    StartSequence(OfferDailyReward());
    details = OrvoAnalytic::ProgressDetails();
    FacebookManager::Subscribe(*this, &FacebookManager::Callbacks::LoginSuccessCallBack,
                               [this] { StartSequence(CheckFaceLogin()); });

    GameData::PlayModeBigMap.Set(false);
    GameData::CheckPlayMode1Player.Set(false);
    GameData::CheckPlayModeLevel.Set(true);

    // StarFly posts this for each star that lands.
    Listen(*this, EventID::UpdateLineStar, &UIMenuController::UpdateSpineText);
    Listen(*this, EventID::UpdateData, &UIMenuController::UpdateSkinNotifi);
    Listen(*this, EventID::UpdateSkin, &UIMenuController::UpdateSkinNotifi);
    Listen(*this, EventID::SetDiamond, &UIMenuController::SetDataAffterLoginFacebook);
    // The events above report later changes, so the first state is drawn by hand.
    UpdateSkinNotifi();
    UpdateSpineText();
}

void UIMenuController::Start() {
    if (FacebookAndPlayFabManager::Instance().IsLoggedOnFacebook() &&
        PlayfabDataServer::Instance().IsNewAccount()) {
        Achievements::AddProgress(Achievements::kNewAccount);
    }
    AudioManager::Instance().PlayMusic("BackGround");
    SDK::Instance().ShowBanner();
    if (GameData::Day() > 1) GameData::UnlockSkin(kDayTwoSkin);
    if (GameData::Day() >= DayOfReward::kDays) GameData::UnlockSkin(kDaySevenSkin);
    // The unlocks above can take a skin off the list of those still to buy, which may put out the
    // red dot.
    UpdateSkinNotifi();
    ShowPoliffish();
}

// A win's offer is made on one visit only.
void UIMenuController::OnDisable() {
    AfterLevel& result = Static<AfterLevel>();
    if (result.winState) result.isFirstPlay = true;
}

Sequence UIMenuController::OfferDailyReward() {
    // Without a panel or a due claim, the sequence goes straight on to CheckState.
    if (daillyRewardPanel && IsDailyRewardDue()) {
        RedDotDaily->SetActive(true);
        // Play and the win's offer stay hidden until the daily page is closed; CheckState then
        // brings back the fitting one.
        PlayGameBtn->Owner().SetActive(false);
        X2RewardBtn->SetActive(false);
        // Holds the daily page back until the player is on the page for choosing a mode, so that
        // it does not replace another.
        co_await Until([] { return UIManager::Instance().GetCurrentPage() == "SelectMode"; });
        UIManager::Instance().ShowPage("DailyReward");
        // With or without a claim, or Play would never come back.
        co_await Until([this] { return !daillyRewardPanel->IsActiveInHierarchy(); });
    }
    CheckState();
}

Sequence UIMenuController::CheckFaceLogin() {
    RedDotDaily->SetActive(false);
    // The daily offer is repeated once the account exists, and ends in CheckState again.
    co_await Until([] { return PlayfabDataServer::Instance().IsCreatedAccount(); });
    co_await Seconds(kDailyAfterLoginDelay);
    co_await OfferDailyReward();
}

void UIMenuController::CheckState() {
    const AfterLevel& result = Static<AfterLevel>();
    const int unlocked = GameData::LevelUnlock();
    RedDotDaily->SetActive(IsDailyRewardDue());
    // These come on top of the level's own coins: 500 coins with a multiplier of 3 show as +1000.
    extraCoinsText->SetText(fmt::format("+{}", ExtraCoins()));
    multiplierText->SetTerm("home.times_reward");
    multiplierText->SetParameter("COUNT", std::to_string(xCount));
    levelText->SetTerm("LEVEL", fmt::format(" {}", result.winState ? result.levelWon : unlocked));
    levelWonMark->SetActive(result.winState);

    // No offer is made once this result's offer is spent, nor for a win while the unlocked level
    // is still 3 or lower.
    if (result.isFirstPlay || (result.winState && unlocked <= kLastLevelWithoutOffer))
        return ShowOffer(nullptr);
    ShowOffer(result.winState ? X2RewardBtn : SkipBtn);
    // CheckState can run several times on one visit, so the flag lets a loss be reported once. A
    // win does not touch the flag, as the first condition ends the test.
    if (!result.winState && !std::exchange(lossReported, true)) {
        OrvoAnalytic::g_gamePlayed_Lose(GameType::Campain, GameData::CurrentLevel(), unlocked, details);
    }
}

// Without an offer, Play takes its place.
void UIMenuController::ShowOffer(const Ref<Object>& offer) {
    PlayGameBtn->Owner().SetActive(!offer);
    X2RewardBtn->SetActive(offer == X2RewardBtn);
    SkipBtn->SetActive(offer == SkipBtn);
    if (!offer) {
        // A timer still running would bring the button up beside Play.
        activeNothanks.Stop();
        NothanksBtn->SetActive(false);
    } else if (!activeNothanks.IsRunning()) {
        // A further call within the three seconds leaves the running timer alone, so the button is
        // not put off.
        activeNothanks = Invoke(kNothanksDelay, [this] { NothanksBtn->SetActive(true); });
    }
}

void UIMenuController::SetNext() {
    ShowOffer(nullptr);
    PlayGameBtn->Click();
}

void UIMenuController::ShowRedDotSpin() {
    const bool canSpin = LandedStars() >= SDK::ApiInfor().startSpine;
    effectSpin->SetActive(canSpin);
    // The hand appears until the first spin has been opened. ReachedFirstSpin records that it was
    // shown, which LuckyBoxClick checks before putting it away.
    if (!canSpin || GameData::FirstSpinOpen()) return;
    spinHandTut->SetActive(true);
    GameData::ReachedFirstSpin.Set(true);
}

void UIMenuController::UpdateSkinNotifi() {
    // One locked skin within the balance is enough for the dot. Prices are looked up by skin
    // number, so the list needs an entry for each skin.
    bool affordable = false;
    for (int skin = 0; skin < GameConfig::NumberSkin; ++skin) {
        const int price = SDK::ApiInfor().diamondBuySkins.at(static_cast<std::size_t>(skin));
        affordable = affordable || (!GameData::IsUnlockedSkin(skin) && GameData::Diamond() >= price);
    }
    redDotSkin->SetActive(affordable);
}

void UIMenuController::UpdateSpineText() {
    // The difference is negative if more stars wait to fly than the wheel counts; the clamp then
    // stores 0. Above 1000 it stores 1000.
    GameData::Star.Set(std::clamp(LandedStars(), 0, kLongestStarLine));
    SetDataAffterLoginFacebook();
}

void UIMenuController::SetDataAffterLoginFacebook() {
    luckyBoxProgress->SetText(fmt::format("{}/10", GameData::Star()));
}

// A survey would take the banner's place.
void UIMenuController::ShowPoliffish() const {
    const ApiInfor& record = SDK::ApiInfor();
    if (!record.isShowPollFish || GameData::IsShowPollifish()) return;
    // The banner goes at multiples of the configured step: with 5, at levels 5, 10 and 15. A step
    // of 0 makes fmod return NaN, which equals nothing, so the banner stays.
    if (std::fmod(static_cast<float>(GameData::LevelUnlock()), record.LevelShowPollfish) == 0) {
        SDK::Instance().HideBanner();
    }
}

void UIMenuController::Open(std::string_view page, ButtonID button, ChannelID channel) {
    PlaySound("button");
    UIManager::Instance().ShowPage(page);
    OrvoAnalytic::i_buttonClick(channel, button, details);
}

void UIMenuController::PVPClick() {
    UIManager::Instance().ShowPage("PvPPage");
    GameData::CheckPlayMode1Player.Set(false);
    Report(ButtonID::PvP);
}

void UIMenuController::ClosePvPPanel() {
    UIManager::Instance().ShowDefaultPage();
    GameData::CheckPlayMode1Player.Set(true);
    // Pages without such a switch leave these references empty, so each is checked before use.
    SetActiveIfPresent(sigleOn, true);
    SetActiveIfPresent(multiOff, true);
    SetActiveIfPresent(sigleOff, false);
    SetActiveIfPresent(multiOn, false);
}

void UIMenuController::LuckyBoxClick() {
    if (GameData::ReachedFirstSpin() && !GameData::FirstSpinOpen()) {
        // From now on ShowRedDotSpin returns before showing the hand again.
        GameData::FirstSpinOpen.Set(true);
        DeactiveHandTut();
    }
    Open("SpinPanel", ButtonID::OpenSpin);
}

void UIMenuController::ArchievementClick() {
    PlaySound("button");
    // The callback captures nothing, so it does not depend on this controller still being there
    // when the delay is over.
    After(kAchievementsDelay, [] { UIManager::Instance().ShowPage("Achiverment"); });
    Report(ButtonID::DailyAchievement);
}

void UIMenuController::ItemClick(int index) {
    Open("ShopPage", index == 0 ? ButtonID::CoinsIcon : ButtonID::BosterIcon);
    // Where there is a strip to scroll, both of its parts must be set as well.
    if (shopContent) shopContent->ScrollTo(index == 0 ? *shopCoins : *shopItems);
}

void UIMenuController::LanguageClick() {
    PlaySound("button");
    UIManager::Instance().ShowPage("Language");
}

void UIMenuController::ConfirmCLick() {
    PlaySound("button");
    ToastMgr::Instance().Show("Invalid Code");
}

void UIMenuController::StarClick(int id) {
    idStarRate = id;
    // Rating becomes possible with the first star chosen.
    rate->SetInteractable(true);
    // Ids count from 0: an id of 2 lights the first three stars and darkens the rest.
    for (int star = 0; const Ref<Object>& image : activeStar) image->SetActive(star++ <= id);
}

void UIMenuController::RateMe() {
    UIManager::Instance().ShowDefaultPage();
    // Ids 0 to 3, one to four stars, just mark the game as rated. The fifth star goes on to the
    // SDK's rating and the achievement.
    if (idStarRate < kFifthStar) return GameData::Rated.Set(true);
    SDK::Instance().RateMe();
    Achievements::AddProgress(Achievements::kGameRated);
}

void UIMenuController::X2Reward() {
    PlaySound("button");
    Report(ButtonID::X2Coins);
    RewardedOffer{OfferID::X2Coins, details}.Run(*this, [this] {
        // Marks the offer as spent, so a later CheckState shows Play and the coins cannot be
        // multiplied twice.
        Static<AfterLevel>().isFirstPlay = true;
        Achievements::AddProgress(Achievements::kDailyRewardMultiplied);
        // Pays the extra part alone, because the star flight hands over the level's own coins.
        ShowCoinsCollected::Instance().Show(RewardKind::Coins, ExtraCoins());
        ShowOffer(nullptr);
    });
}

void UIMenuController::GetShieldAds() {
    OfferItems(RewardKind::Shield, ButtonID::GetShieldAds, OfferID::GetShieldAds,
               Achievements::kShieldObtained, Achievements::kDailyShieldByAd);
}

void UIMenuController::GetSpeedAds() {
    OfferItems(RewardKind::Speed, ButtonID::GetSpeedAds, OfferID::GetSpeedAds, Achievements::kSpeedObtained,
               Achievements::kDailySpeedByAd);
}

void UIMenuController::OfferItems(RewardKind kind, ButtonID button, OfferID offer, int achievement,
                                  int dailyAchievement) {
    Report(button);
    // The callback runs after this method has returned, so it holds its own copies of the
    // arguments.
    RewardedOffer{offer, details}.Run(*this, [kind, achievement, dailyAchievement] {
        // Two items make two icons with one item each, and each is settled as its icon lands.
        ShowCoinsCollected::Instance().Show(kind, kItemsPerVideo);
        Achievements::AddProgress(achievement);
        Achievements::AddProgress(dailyAchievement);
    });
}

}  // namespace frostrow
