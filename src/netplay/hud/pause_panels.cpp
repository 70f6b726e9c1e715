/*
 * Holds a one-player level while the pause page or the control editor is open, and lets the editor
 * change the live pad. The sliders act on the pad every frame as a trial, and their values reach
 * GameData only through Save or Default. When the editor closes, the pad is laid out again from
 * GameData, which drops any unsaved trial.
 */
#include "netplay/hud/pause_panels.h"

#include "core/audio/audio_manager.h"
#include "core/data/game_data.h"
#include "core/events/event_dispatcher.h"
#include "core/ui/show_only.h"
#include "engine/scene/time.h"
#include "netplay/hud/controll_ui_setting_wlan.h"
#include "netplay/level/level_manager_of_level.h"

namespace frostrow::WLanKorvel {
namespace {

// Nothing pauses a game for two.
void SetPaused(bool paused) {
    // A page can be disabled while its scene is being torn down, so the level is looked up in a
    // way that allows for its absence.
    LevelManagerBase* level = LevelManagerBase::Existing();
    if (level && GameData::CheckPlayMode1Player()) level->isPause = paused;
}

}  // namespace

void PauseUIWLan::OnEnable() {
    // A big map gets the two-player layout even when the mode says one player.
    const bool solo = GameData::CheckPlayMode1Player() && !GameData::PlayModeBigMap();
    LevelManagerBase::SetButtonPause(*btnReturnRoom, false);
    if (panel1Player) panel1Player->SetActive(solo);
    if (panel2Player) panel2Player->SetActive(!solo);
    if (!solo) return;

    SetPaused(true);
    // A level that has already been passed needs no skip: with 5 unlocked, the button is disabled
    // in level 4 and left as it is in level 5.
    if (GameData::LevelUnlock() > LevelScene::Number()) skip1->SetInteractable(false);
}

void PauseUIWLan::OnDisable() { SetPaused(false); }

void SettingControlUIWLan::OnEnable() {
    // Taken before the first Report, which sends these details along.
    details = OrvoAnalytic::ProgressDetails();
    Report(ButtonID::CustomControl);
    ControllUISettingWLan::Instance().isDrag = true;
    ControllUISettingWLan::Instance().ActiveIconDrag(true);
    ShowStoredValues();
    SetPaused(true);
    CheckControl();
    if (GameData::CheckPlayMode1Player()) Time::SetScale(0);
}

void SettingControlUIWLan::Update() {
    ControllUISettingWLan& pad = ControllUISettingWLan::Instance();
    pad.SetOpaccity(opacity->Value());
    pad.SetSizeButton(size->Value());
    // The pause page clears the flag as it goes, which is after this page has come.
    SetPaused(true);
}

void SettingControlUIWLan::OnDisable() {
    SetPaused(false);
    ControllUISettingWLan* pad = ControllUISettingWLan::Existing();
    if (!pad) return;
    pad->isDrag = false;
    pad->ActiveIconDrag(false);
    // What was tried out and not saved is undone.
    pad->ShowStoredLayout();
}

void SettingControlUIWLan::SellectControl(int value) {
    PlaySound("button");
    // Stored at once, so unlike size and opacity the choice of scheme survives closing the page
    // without Save.
    GameData::ButtonControlValue.Set(value);
    CheckControl();
    // The player looks for the joystick on this event, so the new control must already be there.
    ControllUISettingWLan::Instance().SetControl();
    PostEvent(*this, EventID::UpdateData);
}

void SettingControlUIWLan::Save() {
    Report(ButtonID::SaveControl);
    Time::SetScale(1);
    PlaySound("button");
    GameData::Opacity.Set(opacity->Value());
    GameData::Size.Set(size->Value());
    ControllUISettingWLan::Instance().SetTranformButton();
    // Must follow the storing above: deactivating the page runs OnDisable, which restores the pad
    // from the stored values and would otherwise undo the edit.
    Owner().SetActive(false);

    if (GameData::ButtonControlValue() == kJoystick) Report(ButtonID::SetJoystick);
    if (GameData::ButtonControlValue() == kButtons) Report(ButtonID::SetButton);
}

void SettingControlUIWLan::Default() {
    Report(ButtonID::DefaultControl);
    PlaySound("button");
    GameData::Opacity.Set(GameData::Opacity.fallback);
    GameData::Size.Set(GameData::Size.fallback);
    // Moving the sliders is enough for size and opacity, as Update passes their values to the pad.
    ShowStoredValues();
    ControllUISettingWLan::Instance().GetDefaultTranformButton();
    // This stores the places where the controls are now, so they must have been moved to the
    // defaults first.
    ControllUISettingWLan::Instance().SetTranformButton();
}

void SettingControlUIWLan::CheckControl() { ShowOnly(checkControl, GameData::ButtonControlValue()); }

void SettingControlUIWLan::ShowStoredValues() {
    size->SetValue(GameData::Size());
    opacity->SetValue(GameData::Opacity());
}

void SettingControlUIWLan::Report(ButtonID button) const {
    OrvoAnalytic::i_buttonClick(ChannelID::GamePlay, button, details);
}

}  // namespace frostrow::WLanKorvel
