/*
 * Runs a campaign level from its opening toast to the pages after a win or a death. On the server
 * each fruit adds to scorelevel, and Victory turns that total into coins, keeps the stars and
 * unlocks the next level; Rpcs bring the other device its coins and stars. ShowVictory then picks
 * the page on each device. The end, the coin credit and the wheel's star count each have a flag
 * that lets them through once, since several paths lead to them.
 */
#include "netplay/level/level_manager_of_level.h"

#include "core/audio/audio_manager.h"
#include "core/data/game_data.h"
#include "core/events/event_dispatcher.h"
#include "core/ui/fade_mgr.h"
#include "core/ui/formats.h"
#include "core/ui/toast_mgr.h"
#include "core/ui/ui_manager.h"
#include "engine/render/screen.h"
#include "netplay/hud/controll_ui_setting_wlan.h"
#include "netplay/hud/ui_controller_wlan.h"
#include "netplay/level/player_score.h"
#include "play/level/after_level.h"
#include "play/rules/score.h"
#include "services/analytics/analytics_service.h"
#include "services/facade/sdk.h"

namespace frostrow::WLanKorvel {
namespace {

constexpr int kScorePerPayment = 10;
constexpr int kCoinsPerPayment = 60;
// No level is worth this much, whatever a host says.
constexpr int kMostCoins = 1'000'000;
constexpr float kLongestTime = 3600;

constexpr float kVictoryDelay = 1;
constexpr float kCloseRateDelay = 1;
constexpr float kReviveDelay = 2;
constexpr int kLevelsBetweenRatings = 10;
constexpr int kKeysForChest = 3;

void UnlockLevel(int level) {
    // With level 8 unlocked, winning 3 asks for 4 and changes nothing. Winning 7 makes 8 the
    // current level, and winning 8 sets both values to 9.
    if (GameData::LevelUnlock() > level) return;
    GameData::LevelUnlock.Set(level);
    GameData::CurrentLevel.Set(level);
}

}  // namespace

void LevelManagerOfLevel::Awake() {
    LevelManagerBase::Awake();
    details = OrvoAnalytic::ProgressDetails();
}

void LevelManagerOfLevel::Start() {
    // Handed to the fade instead of run here, so the music and the level toast wait for it.
    const auto opened = Bind([this] { ToastLevel(); });
    if (GameData::CheckPlayMode1Player()) {
        FadeMgr::Instance().FadeLater(opened);
    } else {
        FadeMgr::Instance().FadeLaterWLan(opened);
    }

    LevelScene::LogStart();
    // LastLevel remembers the highest level reported so far, so replaying an earlier one sends no
    // second start to this service.
    if (GameData::LastLevel() < GameData::CurrentLevel()) {
        GameData::LastLevel.Set(GameData::CurrentLevel());
        AnalyticsService::LogLevelStart(Scenes::Active().name);
    }
}

void LevelManagerOfLevel::ToastLevel() {
    AudioManager::Instance().PlayMusic("BackGround");
    ToastMgr::Instance().ShowLevel(LevelScene::NumberText(), true);
}

void LevelManagerOfLevel::TimeGameCallback(float /*timeOld*/, float timeNew) {
    if (const Ref<Label> clock = UIControllerWLan::Instance().time) clock->SetText(FormatClock(timeNew));
}

void LevelManagerOfLevel::addScore(int scoreFruit, int playerIndex) {
    if (!IsServer()) return;
    // The bonus depends on timeGame at this moment. The shared total takes the amount here, and
    // the Rpc credits the same amount to the one player who ate the fruit.
    const int amount = Score::WithBonus(scoreFruit, timeGame);
    scorelevel += amount;
    RpcaddScore1(amount, playerIndex);
}

void LevelManagerOfLevel::CreditPlayer(PlayerScore& player, int amount) { player.ChangeScoreLevel(amount); }

void LevelManagerOfLevel::GetStar(int id) {
    checkStar = true;
    if (IsStarId(id)) stars.stars[static_cast<std::size_t>(id)] = true;
}

void LevelManagerOfLevel::OnGetStar(int id) {
    GetStar(id);
    ActicStar();
}

void LevelManagerOfLevel::ActicStar() {
    // Clears the flag as it reads it, so a second call without a new star leaves the HUD alone.
    if (std::exchange(checkStar, false)) starCountUI->SetStar(stars.Count());
}

Vec2 LevelManagerOfLevel::GetPosionStar() const {
    // Two stars give slot 1. With none yet, max keeps the index at 0, where -1 would become a huge
    // number and make at() throw.
    const Object& slot = *starCountUI->images.at(static_cast<std::size_t>(std::max(stars.Count(), 1) - 1));
    return Screen::PositionAt(Screen::PixelOf(slot), Owner());
}

void LevelManagerOfLevel::CountStarsForWheel() {
    // Whichever path comes first adds the stars; OnDestroy may call again without counting them
    // twice.
    if (std::exchange(starsCounted, true)) return;
    UserLocalData::NumberStarToSpin.Add(StarsWon());
    UserLocalData::FlyingStarsCounted.Set(true);
}

// A won level can also be left by the pause page, by quitting, or with the other device.
void LevelManagerOfLevel::OnDestroy() {
    // A level left before its end adds nothing to the wheel.
    if (ended) CountStarsForWheel();
}

void LevelManagerOfLevel::OnLastFruitEaten() {
    // This call leads to Victory on the devices, while RpcVictory below only posts the event for
    // those who listen.
    SetCheckEndFruit();
    RpcVictory();
}

void LevelManagerOfLevel::OnVictory() { PostEvent(*this, EventID::Victory); }

void LevelManagerOfLevel::Victory() {
    // A repeated end message stops here; otherwise coins, stars and pages would be worked out
    // again.
    if (std::exchange(ended, true)) return;
    if (IsServer()) {
        Score::KeepBest(Scenes::Active().name, scorelevel);
        SetCoin();
        SaveStars();
        UnlockLevel(LevelScene::Number() + 1);
    }
    StartSequence(ShowVictory());
}

void LevelManagerOfLevel::SetCoin() {
    // The division comes first and drops the rest: a score of 1234 makes 123 payments, or 7380
    // coins, and the last 4 points pay nothing.
    cointColect = scorelevel / kScorePerPayment * kCoinsPerPayment;
    RpcSetCoin(cointColect);
}

void LevelManagerOfLevel::OnSetCoin(int coin) {
    // Only the first amount is reported and added, so calling SetCoin again cannot pay this device
    // twice.
    if (std::exchange(coinsHandedOver, true)) return;
    OrvoAnalytic::e_inGameCashflow(ChannelID::VictoryPopup, GameCurrency::Coin, coin, GameEarnType::Earn,
                                   details);
    AfterLevel::coinColleted.Add(coin);
}

void LevelManagerOfLevel::SaveStars() {
    const bool counts = !ControllUISettingWLan::Instance().isTutorial;
    // In a tutorial the stars are not sent, so the guest's record stays blank, and an empty record
    // is kept below.
    if (counts) RpcSetStarClient(stars.stars[0], stars.stars[1], stars.stars[2]);
    Score::KeepStars(Scenes::Active().name, counts ? stars : StarRecord{});
    // Opens the count for this win; CountStarsForWheel sets it to true once the stars are added.
    UserLocalData::FlyingStarsCounted.Set(false);
    Score::UploadStars();
}

void LevelManagerOfLevel::OnSetStarClient(int star1, int star2, int star3) {
    starsClient = {{star1 == 1, star2 == 1, star3 == 1}};
}

Sequence LevelManagerOfLevel::ShowVictory() {
    // Set before the wait, because a ShowFalse that is already running looks at it to keep the
    // revive page shut after a win.
    isVictory = true;
    co_await Seconds(kVictoryDelay);
    // Together, both devices skip the rating and chest pages and the reports below.
    if (!GameData::CheckPlayMode1Player()) {
        ShowPageVictory();
        co_return;
    }

    // Victory may already have moved CurrentLevel on: a first win of level 9 makes it 10, and the
    // rating page is due.
    if (GameData::CurrentLevel() % kLevelsBetweenRatings == 0 && !GameData::Rated()) {
        UIManager::Instance().ShowPage("Rate");
    } else {
        ShowChestOrContinue();
    }
    LevelScene::LogCompleted();
    OrvoAnalytic::g_gamePlayed_Win(GameType::Campain, GameData::CurrentLevel(), GameData::LevelUnlock(),
                                   details);
    AnalyticsService::LogLevelCompleted(Scenes::Active().name);
}

void LevelManagerOfLevel::ShowChestOrContinue() {
    if (GameData::Key() >= kKeysForChest) {
        UIManager::Instance().ShowPage("BestReward");
    } else {
        ShowPageVictory();
    }
}

void LevelManagerOfLevel::ShowPageVictory() { UIControllerWLan::Instance().OnContinueClick(); }

void LevelManagerOfLevel::CloseRate() {
    PlaySound("button");
    // Takes up the choice that the rating page stood in for in ShowVictory.
    After(kCloseRateDelay, [this] { ShowChestOrContinue(); });
}

Sequence LevelManagerOfLevel::ShowFalse() {
    co_await Seconds(kReviveDelay);
    // The last fruit may be eaten during the two seconds, and then no revive is offered.
    if (!isVictory) UIManager::Instance().ShowPage("Revive");
    AnalyticsService::LogLevelEvent("Level_Failed", Scenes::Active().name);
}

void LevelManagerOfLevel::GoHome() {
    PlaySound("button");
    // Cleared before the ad; LeaveForHome sets it again late in the wipe.
    UserLocalData::CheckShowStarMenu.Set(false);
    // The ad's result is ignored, so the player gets home whether or not one was shown.
    SDK::Instance().ShowInter([](bool) { LeaveForHome(); });
}

// NaN fails both comparisons and is refused too.
bool LevelManagerOfLevel::IsSoundTime(float seconds) { return seconds >= 0 && seconds <= kLongestTime; }

bool LevelManagerOfLevel::IsSoundCoins(int coins) { return coins >= 0 && coins <= kMostCoins; }

bool LevelManagerOfLevel::AreStarFlags(int star1, int star2, int star3) {
    // Each flag must be exactly 0 or 1, since OnSetStarClient would quietly read a 2 as no star.
    return std::ranges::all_of(std::array{star1, star2, star3},
                               [](int flag) { return flag == 0 || flag == 1; });
}

}  // namespace frostrow::WLanKorvel
