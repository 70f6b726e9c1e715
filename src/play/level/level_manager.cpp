/*
 * Carries a local level from the entry wipe to its closing page. Start leaves the opening to the
 * end of the wipe; play then adds score and ice until either False or Victory is called. Both save
 * the score at once and leave the page to a sequence that waits first, so the results are in place
 * before a page reads them.
 */
#include "play/level/level_manager.h"

#include "core/audio/audio_manager.h"
#include "core/data/campaign.h"
#include "core/data/game_data.h"
#include "core/events/achievements.h"
#include "core/events/event_dispatcher.h"
#include "core/ui/fade_mgr.h"
#include "core/ui/toast_mgr.h"
#include "core/ui/ui_manager.h"
#include "engine/scene/time.h"
#include "play/level/controll_ui_setting.h"
#include "play/level/level_scene.h"
#include "play/level/pickups.h"
#include "play/rules/score.h"
#include "services/analytics/analytics_service.h"

namespace frostrow {
namespace {

// After the beat of the death, in which the play stands still: the fallen hero is seen for a moment.
constexpr float kRevivePageDelay = 0.5f;
constexpr float kVictoryPageDelay = 1;
constexpr int kMostDeathsForStar = 4;
constexpr int kScorePerCoin = 10;
constexpr int kScenesPerRating = 10;

// The keys are counted when the page is about to open, not when the level is won.
const char* RewardPage() { return GameData::Key() >= ColectKey::kMostKeys ? "BestReward" : "Victory"; }

}  // namespace

void LevelManager::Start() {
    FadeMgr::Instance().FadeLater(Bind([this] { ToastLevel(); }));
    LevelScene::LogStart();
    // The stored level only rises: from 3, playing 5 makes it 5, and replaying 2 leaves it there.
    if (GameData::LastLevel() < GameData::CurrentLevel()) GameData::LastLevel.Set(GameData::CurrentLevel());
}

void LevelManager::ToastLevel() {
    // The marker has to exist before `opened` is emitted, since whoever answers that signal may
    // ask for ice.
    iceCheckCollision = Object::Create("iceCheckCollision");
    AudioManager::Instance().PlayMusic("BackGround");
    ToastMgr::Instance().ShowLevel(LevelScene::NumberText(), true);
    opened.Emit();
}

void LevelManager::addScore(int scoreFruit) { scorelevel += Score::WithBonus(scoreFruit, timeGame); }

void LevelManager::CreateIce(const Object& iceCheck, DirectionIce directionIce) {
    rows->Build(iceCheck.Position(), directionIce);
}

void LevelManager::DestroyIce(const Object& checkIce, DirectionIce directionIce) {
    rows->Break(checkIce.Position(), directionIce);
}

void LevelManager::SaveScore() const { Score::KeepBest(Scenes::Active().name, scorelevel); }

int LevelManager::getOldScore() const { return Score::Best(Scenes::Active().name); }

void LevelManager::False() {
    SaveScore();
    StartSequence(ShowFalse());
}

Sequence LevelManager::ShowFalse() {
    co_await Seconds(kRevivePageDelay);
    UIManager::Instance().ShowPage("Revive");
    AnalyticsService::LogLevelEvent("Level_Failed", Scenes::Active().name);
}

void LevelManager::ReviveTutorial() {
    // Time runs at its normal pace again before the revive event goes out.
    Time::SetScale(1);
    PostEvent(*this, EventID::Revive);
    UIManager::Instance().ShowDefaultPage();
}

void LevelManager::Victory() {
    auto& [finished, inTime, survived] = stars.stars;
    finished = true;
    // The `||` keeps a star that the record already holds, so these two lines can add a star but
    // never take one away.
    inTime = inTime || timeGame > 0;
    // Four deaths still earn this star; the fifth loses it.
    survived = survived || isDied <= kMostDeathsForStar;
    SaveScore();

    const bool isTutorial = ControllUISetting::Instance().isTutorial;
    if (!isTutorial) Achievements::AddProgress(Achievements::kDailyRewardMultiplied);
    // A tutorial stores an empty record, while `stars` keeps what was worked out above.
    Score::KeepStars(Scenes::Active().name, isTutorial ? StarRecord() : stars);
    Score::UploadStars();

    const int next = LevelScene::Number() + 1;
    // Winning level 5 gives 6: a stored 4 becomes 6, and a stored 9 stays. The `min` stops the
    // last level from unlocking one beyond it.
    if (GameData::LevelUnlock() <= next) GameData::LevelUnlock.Set(std::min(next, kLastLevel));

    LevelScene::LogCompleted();
    PostEvent(*this, EventID::Victory);
    // Whole coins only: a score of 57 gives 5. The victory panel reads this when it is enabled.
    cointColect = scorelevel / kScorePerCoin;
    StartSequence(ShowVictory());
}

Sequence LevelManager::ShowVictory() {
    co_await Seconds(kVictoryPageDelay);
    // Build positions 10, 20, 30 and so on ask for a rating, until one has been given. The reward
    // page then waits for CloseRate.
    const bool asksForRating = Scenes::Active().buildIndex % kScenesPerRating == 0 && !GameData::Rated();
    UIManager::Instance().ShowPage(asksForRating ? "Rate" : RewardPage());
    AnalyticsService::LogLevelCompleted(Scenes::Active().name);
}

void LevelManager::CloseRate() {
    After(kVictoryPageDelay, [] { UIManager::Instance().ShowPage(RewardPage()); });
}

void LevelManager::ShowPageVictory() { UIManager::Instance().ShowPage("Victory"); }

void PauseGame::SetPause(bool paused) {
    // Existing may give null, and then there is no flag to change.
    if (LevelManager* level = LevelManager::Existing()) level->isPause = paused;
}

}  // namespace frostrow
