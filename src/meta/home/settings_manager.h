#pragma once

#include "core/singleton.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"

// The options for sound, music and vibration.
namespace frostrow {

// Keeps each switch's off look opposite to its on look. It changes no value.
struct SwitchLooks {
    Ref<Object> soundOn;
    Ref<Object> soundOff;
    Ref<Object> musicOn;
    Ref<Object> musicOff;
    Ref<Object> vibrationOn;
    Ref<Object> vibrationOff;

    void SoundClick() const { soundOff->SetActive(!soundOn->IsActive()); }
    void MusicClick() const { musicOff->SetActive(!musicOn->IsActive()); }
    void VibrationClick() const { vibrationOff->SetActive(!vibrationOn->IsActive()); }
    void MatchAll() const;
};

class SettingsManager final : public SceneSingleton<SettingsManager>, public SwitchLooks {
public:
    void OnEnable() override { MatchAll(); }
};

// The same for a scene's further set of switches.
class SettingManager2 final : public Component, public SwitchLooks {
public:
    void OnEnable() override { MatchAll(); }
};

// Binds the toggle on its object to the vibration option.
class VibrationSetting final : public Component {
public:
    void VibrationOn(bool on);

    void Awake() override;
    void OnEnable() override;

private:
    Ref<Toggle> toggle;
};

// Sets the slider on its object to the stored volume whenever it is shown.
class SliderAudio final : public Component {
public:
    explicit SliderAudio(bool isMusic) : isMusic(isMusic) {}

    void ShowVolume();

    void Awake() override { slider = Owner().Get<Slider>(); }
    void OnEnable() override { ShowVolume(); }

private:
    bool isMusic;
    Ref<Slider> slider;
};

}  // namespace frostrow
