#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/data/stored_value.h"
#include "core/singleton.h"

namespace frostrow::GameTool {

struct Sound {
    std::string name;
    // Only the first is ever played.
    std::vector<std::string> clips;
};

struct MusicTrack {
    std::string name;
    std::string track;
};

// Plays every sound and all music by name, and keeps the player's volumes. It runs on unscaled time.
class AudioManager final : public SceneSingleton<AudioManager> {
public:
    static constexpr StoredValue<float> musicVolume{"MusicVolume", 1};
    static constexpr StoredValue<float> sfxVolume{"SFXVolume", 1};
    static constexpr StoredValue<bool> IsMute{"IsMute"};

    std::vector<Sound> sounds;
    std::vector<MusicTrack> tracks;
    // Scales the player's music volume.
    float music_volume_max = 1;

    // A burst of requests for one name sounds once. An unknown name plays nothing.
    void Shot(std::string_view name);
    // Fades over to the track. An empty or unknown name stops the music.
    void PlayMusic(const std::string& trackName);
    // The last name that was asked for and not empty.
    const std::string& CurrentTrack() const { return currentTrack; }
    // Null for an unknown name.
    const Sound* GetSoundByName(std::string_view name) const;

    void ChangeMusicVolume(float volume);
    void ChangeSFXVolume(float volume) { sfxVolume.Set(volume); }
    // The handlers of the settings' toggles, which are on while their sound is off.
    void MusicOn(bool toggledOn);
    void EffectOn(bool toggledOn);
    void Mute(bool muted);

    void Awake() override;
    void OnDestroy() override;

private:
    Sequence ClearMixBuffer();
    Sequence CrossFade(std::string to);
    void SetMusicLevel(float share) const;

    std::string currentTrack;
    // What the speaker plays; empty while there is no music.
    std::string musicClip;
};

}  // namespace frostrow::GameTool

namespace frostrow {

using GameTool::AudioManager;

inline void PlaySound(std::string_view name) { AudioManager::Instance().Shot(name); }

}  // namespace frostrow
