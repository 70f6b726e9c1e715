/*
 * Runs a versus game on each device: in Update the server counts timeGame down, and
 * TimeGameCallback paints it on the clocks. Once the time is up, Update calls RpcSetCheckEndFruit
 * in every frame. Victory and False each start a sequence that waits before it opens a page.
 * Requests to go back to the room or to end the session pass through a Cmd and its Rpc to handlers
 * that act on the server alone.
 */
#include "netplay/level/level_manager_wlan.h"

#include "core/audio/audio_manager.h"
#include "core/data/game_data.h"
#include "core/ui/fade_mgr.h"
#include "core/ui/formats.h"
#include "core/ui/toast_mgr.h"
#include "core/ui/ui_manager.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "netplay/hud/ui_controller_wlan.h"
#include "netplay/hud/versus_panels.h"
#include "netplay/level/player_score.h"
#include "netplay/session/network_manager_korvel.h"
#include "play/level/after_level.h"
#include "play/rules/score.h"
#include "services/analytics/analytics_service.h"
#include "services/facade/sdk.h"

namespace frostrow::WLanKorvel {
namespace {

constexpr float kVictoryDelay = 1;
constexpr float kReviveDelay = 2;
constexpr float kLongestTime = 3600;
// Where the caption's blank goes: "Map1" reads "Map 1".
constexpr std::size_t kCaptionBlankAt = 3;

bool ShowsResult() {
    const VictoryPanelWLan* result = VictoryPanelWLan::Existing();
    return result && result->IsRunning();
}

}  // namespace

// The position is capped at the length because insert throws past the end: "Map12" gives "Map 12",
// and "Ma" gives "Ma" with a trailing blank.
std::string MapCaption(std::string_view sceneName) {
    std::string caption(sceneName);
    caption.insert(std::min(kCaptionBlankAt, caption.size()), " ");
    return caption;
}

void LevelManagerWLan::Start() {
    AnalyticsService::LogLevelEvent("PVP", Scenes::Active().name);
    FadeMgr::Instance().FadeLaterWLan(Bind([this] { ToastLevel(); }));
    // Paints the clocks once with the value at hand; the callback ignores its old value, so
    // passing the same one twice does no harm.
    TimeGameCallback(timeGame, timeGame);
}

void LevelManagerWLan::ToastLevel() {
    AudioManager::Instance().PlayMusic("BackGround");
    ToastMgr::Instance().ShowLevel(MapCaption(Scenes::Active().name), false);
}

void LevelManagerWLan::Update() {
    if (!IsServer() || !GameData::PlayModeBigMap()) return;
    TimeCowdown();
    if (timeGame <= 0) RpcSetCheckEndFruit();
}

void LevelManagerWLan::TimeCowdown() {
    if (!IsServer() || isVictory) return;
    // Stops at exactly zero, within what IsSoundTime accepts: with 0.01 left and a frame of 0.016,
    // the result is 0 and not -0.006.
    timeGame = std::max(timeGame - Time::Delta(), 0.0f);
}

void LevelManagerWLan::TimeGameCallback(float /*timeOld*/, float timeNew) {
    const UIControllerWLan& hud = UIControllerWLan::Instance();
    for (const Ref<Label>& clock : {hud.time, hud.timeRevive}) {
        if (clock) clock->SetText(FormatClock(timeNew));
    }
}

void LevelManagerWLan::addScore(int scoreFruit, int playerIndex) {
    // The bonus is worked out from the server's clock, so the Rpc carries a finished amount.
    if (IsServer()) RpcaddScore1(Score::WithBonus(scoreFruit, timeGame), playerIndex);
}

void LevelManagerWLan::CreditPlayer(PlayerScore& player, int amount) { player.ChangeScore(amount); }

// The end call comes again in every frame once the time is up; one page request at a time is enough.
void LevelManagerWLan::Victory() {
    if (!std::exchange(showingVictory, true)) StartSequence(ShowVictory());
}

Sequence LevelManagerWLan::ShowVictory() {
    co_await Seconds(kVictoryDelay);
    UIManager::Instance().ShowPage("Victory");
    // Cleared only after the page request, so a later end call starts a new wait and asks again.
    showingVictory = false;
}

void LevelManagerWLan::False() {
    if (timeGame > 0) StartSequence(ShowFalse());
}

// The time may run out during the wait, and a late death must not cover the result.
Sequence LevelManagerWLan::ShowFalse() {
    co_await Seconds(kReviveDelay);
    // A death with 1.5 seconds left passes the check in False, but the clock reaches zero during
    // the wait and no page opens.
    if (!ShowsResult() && timeGame > 0) UIManager::Instance().ShowPage("Revive");
}

void LevelManagerWLan::GoHome() {
    Static<AfterLevel>().isFirstPlay = true;
    PlaySound("button");
    UserLocalData::CheckShowStarMenu.Set(false);
    if (IsServer()) {
        LeaveForHome();
    } else {
        SDK::Instance().ShowInter([](bool) { LeaveForHome(); });
    }
}

void LevelManagerWLan::OnReturnRoom() {
    if (IsServer()) NetworkManagerKorvel::Instance().ReturnRoom();
}

void LevelManagerWLan::OnClientGoHome() {
    if (IsServer()) NetworkManagerKorvel::Instance().EndSession();
}

// Both ends are allowed, so 0 and 3600 pass; NaN fails both comparisons and is refused.
bool LevelManagerWLan::IsSoundTime(float seconds) { return seconds >= 0 && seconds <= kLongestTime; }

}  // namespace frostrow::WLanKorvel
