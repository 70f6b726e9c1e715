/*
 * Brings switches, toggle and sliders in line with the stored options on showing, and stores a
 * changed vibration option.
 */
#include "meta/home/settings_manager.h"

#include "core/audio/audio_manager.h"
#include "core/data/game_data.h"

namespace frostrow {

void SwitchLooks::MatchAll() const {
    SoundClick();
    MusicClick();
    VibrationClick();
}

void VibrationSetting::Awake() {
    toggle = Owner().Get<Toggle>();
    if (toggle) toggle->OnClick("", *this, [] { PlaySound("button"); });
}

void VibrationSetting::OnEnable() {
    // Relies on Awake having looked up the toggle; an object without one is left alone.
    if (toggle) toggle->ShowOn(GameData::Vibration());
}

void VibrationSetting::VibrationOn(bool on) { GameData::Vibration.Set(on); }

void SliderAudio::ShowVolume() {
    slider->SetValue(isMusic ? AudioManager::musicVolume() : AudioManager::sfxVolume());
}

}  // namespace frostrow
