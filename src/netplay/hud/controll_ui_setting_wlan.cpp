/*
 * Turns presses of the on-screen buttons into events and keeps the pad's look in line with the
 * stored settings. A press of an item button passes through Use, which checks whether the item may
 * be spent and takes one from the stock, and then through UseForFree, which posts the event; the
 * tutorial buttons enter at that second step. The layout travels between the scene objects and
 * GameData, with each control's object name as its key. While isDrag is set, the ice button and
 * the stocked items do nothing.
 */
#include "netplay/hud/controll_ui_setting_wlan.h"

#include "core/data/game_data.h"
#include "core/events/achievements.h"
#include "core/events/event_dispatcher.h"
#include "core/ui/show_only.h"
#include "engine/scene/time.h"
#include "netplay/level/level_manager_base.h"

namespace frostrow::WLanKorvel {
namespace {

constexpr float kIceLockoutSeconds = 1.25f;
constexpr float kSmallestScale = 0.7f;

}  // namespace

// What differs between the shield and the speed button, so that Use can serve both. It is filled
// by position, so the order of the fields matters.
struct ControllUISettingWLan::Item {
    ButtonID button;
    StoredValue<int> stock;
    Achievements::Id achievement;
    EventID event;
};

void ControllUISettingWLan::Awake() {
    SceneSingleton::Awake();
    Announce(*this);
}

void ControllUISettingWLan::OnEnable() {
    isDrag = false;
    Listen(*this, EventID::CollectedSkill, &ControllUISettingWLan::IteamAmount);
    Listen(*this, EventID::Die, [this] { canUseIteam = false; });
    Listen(*this, EventID::ReviveWLan, [this] { canUseIteam = true; });
    // A winner takes no item any more, so a press would only cost one.
    Listen(*this, EventID::Victory, [this] { canUseIteam = false; });
}

void ControllUISettingWLan::Start() {
    details = OrvoAnalytic::ProgressDetails();
    canUseIteam = true;
    // On the first run the places from the scene are stored twice, as the defaults to go back to
    // and as the current layout. This has to come before ShowStoredLayout, which moves the
    // controls to whatever is stored.
    if (!GameData::IsFistDrag()) {
        SetDefaultTranformButton();
        SetTranformButton();
        GameData::IsFistDrag.Set(true);
    }
    SetControl();
    ShowStoredLayout();
    IteamAmount();
}

void ControllUISettingWLan::Update() {
    // The countdown stops once it has fallen below zero, so it rests at a slightly negative value,
    // which AClick takes as ready.
    if (timeDelay >= 0) timeDelay -= Time::Delta();
}

void ControllUISettingWLan::AClick() {
    if (isDrag || timeDelay > Time::kTolerance) return;
    PostEvent(*this, EventID::CAIceClickWLan);
    timeDelay = kIceLockoutSeconds;
}

void ControllUISettingWLan::SheildCLick() {
    Use({ButtonID::UseShield, GameData::Shield, Achievements::kShieldUsed, EventID::ShieldClickWLan},
        LevelManagerBase::Current().playerHaveShield);
}

void ControllUISettingWLan::SpeedClick() {
    Use({ButtonID::UseSpeed, GameData::Speed, Achievements::kSpeedUsed, EventID::SpeedClickWLan},
        LevelManagerBase::Current().playerhaveSpeed);
}

void ControllUISettingWLan::Use(const Item& item, bool active) {
    // Reported before the checks, so a press that has no effect is counted as a click too.
    OrvoAnalytic::i_buttonClick(ChannelID::GamePlay, item.button, details);
    if (isDrag || item.stock() <= 0 || active || !canUseIteam) return;

    // Taken before UseForFree, whose last step refreshes the labels: with 3 in stock, the label
    // then shows 2.
    item.stock.Add(-1);
    LevelManagerBase::Current().Achievement(item.achievement, 1);
    UseForFree(item.event, active);
}

void ControllUISettingWLan::SheildCLickTutorial() {
    UseForFree(EventID::ShieldClickWLan, LevelManagerBase::Current().playerHaveShield);
}

void ControllUISettingWLan::SpeedClickTutorial() {
    UseForFree(EventID::SpeedClickWLan, LevelManagerBase::Current().playerhaveSpeed);
}

void ControllUISettingWLan::UseForFree(EventID event, bool active) {
    if (active) return;
    PostEvent(*this, event);
    IteamAmount();
}

void ControllUISettingWLan::IteamAmount() {
    shieldTxt->SetNumber(GameData::Shield());
    speedTxt->SetNumber(GameData::Speed());
}

void ControllUISettingWLan::SetControl() { ShowOnly(movingControl, GameData::ButtonControlValue()); }

void ControllUISettingWLan::SetOpaccity(float value) {
    for (const Ref<Image>& image : imgControl) image->color.a = value;
}

void ControllUISettingWLan::SetSizeButton(float value) {
    // The slider's range is mapped onto 0.7 to 1: a value of 0.5 gives a scale of 0.85, and 0
    // still leaves a button that can be pressed.
    for (const Ref<Object>& control : buttonSize) control->SetScale(Lerp(kSmallestScale, 1.0f, value));
}

void ControllUISettingWLan::ShowStoredLayout() {
    SetOpaccity(GameData::Opacity());
    SetSizeButton(GameData::Size());
    GetTranformButton();
}

void ControllUISettingWLan::ActiveIconDrag(bool isEnable) {
    for (const Ref<Object>& handle : dragHandles) handle->SetActive(isEnable);
}

void ControllUISettingWLan::SetTranformButton() const {
    for (const Ref<Object>& control : buttonController) {
        // The name is the key, so controls need distinct names, and renaming one cuts it off from
        // its stored place.
        GameData::SetTranformButtonController(control->LocalPosition(), control->name);
    }
}

void ControllUISettingWLan::GetTranformButton() {
    for (const Ref<Object>& control : buttonController) {
        control->SetLocalPosition(GameData::GetTranformButtonController(control->name));
    }
}

void ControllUISettingWLan::SetDefaultTranformButton() const {
    for (const Ref<Object>& control : buttonController) {
        GameData::SetDefaultTranformButtonController(control->LocalPosition(), control->name);
    }
}

void ControllUISettingWLan::GetDefaultTranformButton() {
    for (const Ref<Object>& control : buttonController) {
        control->SetLocalPosition(GameData::GetDefaultTranformButtonController(control->name));
    }
}

}  // namespace frostrow::WLanKorvel
