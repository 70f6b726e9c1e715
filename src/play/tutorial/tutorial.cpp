/*
 * Runs the first level's guidance as small steps that switch scene objects on and off.
 * Tutorial::Start sets the opening state; the trigger cell later reports to the Tutorial
 * singleton, which brings the ring and the hand back. The revive and victory pages need no press,
 * as being switched on starts their delay.
 */
#include "play/tutorial/tutorial.h"

#include "core/data/game_data.h"
#include "core/ui/fade_mgr.h"
#include "play/level/level_manager.h"
#include "play/level/level_scene.h"

namespace frostrow {
namespace {

constexpr float kHintDelay = 1;
constexpr float kShieldButtonDelay = 4;
constexpr float kTargetLingers = 0.2f;
// Long enough to read the page, while the hero still lies where it fell.
constexpr float kReviveDelay = 2;
constexpr float kHomeDelay = 1;

}  // namespace

void Tutorial::Start() {
    GameData::IsTutorial.Set(true);
    // Taken once here, so Skip reports the progress as it stood at the start.
    details = OrvoAnalytic::ProgressDetails();
    panelTutorial->SetActive(false);
    Invoke(kHintDelay, [this] { TextTutorial(); });
    for (const Ref<Object>& shown : {buttonleft, hand, buttonShield, buttonSpeed}) shown->SetActive(true);
}

void Tutorial::MoveToPointComplete() {
    buttonleft->SetActive(true);
    hand->SetActive(true);
}

Sequence Tutorial::ShowItemShieldButton() {
    co_await Seconds(kShieldButtonDelay);
    buttonShield->SetActive(true);
}

void Tutorial::Skip() {
    OrvoAnalytic::i_buttonClick(ChannelID::GamePlay, ButtonID::SkipLevel, details);
    LevelScene::LogCompleted();
    FadeMgr::Instance().Fade([] { Scenes::Load("Menu"); });
}

void TutorialButton::Start() {
    const bool explained = GameData::IsTutorialButtonControll();
    invites = !explained;
    hand->SetActive(invites);
    if (explained) panel->SetActive(false);
}

// Worked out anew on each call, so the invitation comes back by itself once the hint's hand is
// gone, until ClickTutorial ends it.
void TutorialButton::LateUpdate() { hand->SetActive(invites && !(hintHand && hintHand->IsActive())); }

void TutorialButton::ClickTutorial() {
    invites = false;
    hand->SetActive(false);
    panel->SetActive(true);
}

void PointMoveTutorial::OnTriggerEnter(Collider& /*other*/) {
    Tutorial::Instance().MoveToPointComplete();
    Owner().Destroy(kTargetLingers);
}

void ReviveTutorial::OnEnable() {
    After(kReviveDelay, [] { LevelManager::Instance().ReviveTutorial(); });
}

void VictoryTutorial::OnEnable() {
    After(kHomeDelay, [] { Scenes::Load("Menu"); });
}

}  // namespace frostrow
