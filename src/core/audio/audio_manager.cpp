/*
 * Turns names into speaker calls: an effect is looked up and played at once, while music runs
 * through a coroutine that moves the level frame by frame. Changes of the music level go through
 * SetMusicLevel, which reads the stored volume anew, so a volume change during a fade is picked up
 * at its next step.
 */
#include "core/audio/audio_manager.h"

#include <set>

#include "engine/ports/speaker.h"
#include "engine/scene/time.h"

namespace frostrow::GameTool {
namespace {

constexpr float kMixBufferClearDelay = 0.05f;
constexpr float kFadeSeconds = 0.3f;
constexpr float kRestoredMusicVolume = 0.5f;

// The names played since the last clearing.
struct MixBuffer {
    std::set<std::string> names;
};

}  // namespace

void AudioManager::Awake() {
    ChangeMusicVolume(musicVolume());
    ChangeSFXVolume(sfxVolume());
    Use<Speaker>().SetListenerPaused(IsMute());
    StartSequence(ClearMixBuffer());
    SceneSingleton::Awake();
}

void AudioManager::OnDestroy() {
    if (!musicClip.empty()) Use<Speaker>().StopMusic();
}

void AudioManager::Shot(std::string_view name) {
    const Sound* sound = GetSoundByName(name);
    // The name is inserted last, so a request that could not play does not mark it. A second
    // request before the next clearing, at most about 0.05 seconds away, fails to insert and is
    // dropped.
    if (!sound || sound->clips.empty() || !Static<MixBuffer>().names.insert(sound->name).second) return;
    Use<Speaker>().PlayOnce(sound->clips.front(), sfxVolume());
}

void AudioManager::PlayMusic(const std::string& trackName) {
    if (!trackName.empty()) currentTrack = trackName;
    std::string clip;
    for (const MusicTrack& entry : tracks) {
        // The search runs on after a match, so the last of several entries with one name wins. No
        // match leaves the clip empty, which CrossFade takes as a stop.
        if (entry.name == trackName) clip = entry.track;
    }
    StartSequence(CrossFade(clip));
}

const Sound* AudioManager::GetSoundByName(std::string_view name) const {
    const auto found = std::ranges::find(sounds, name, &Sound::name);
    return found == sounds.end() ? nullptr : &*found;
}

void AudioManager::ChangeMusicVolume(float volume) {
    musicVolume.Set(volume);
    SetMusicLevel(1);
}

void AudioManager::MusicOn(bool toggledOn) { ChangeMusicVolume(toggledOn ? 0 : kRestoredMusicVolume); }

void AudioManager::EffectOn(bool toggledOn) { ChangeSFXVolume(toggledOn ? 0 : 1); }

void AudioManager::Mute(bool muted) {
    Use<Speaker>().SetListenerPaused(muted);
    IsMute.Set(muted);
}

Sequence AudioManager::ClearMixBuffer() {
    while (true) {
        co_await UnscaledSeconds(kMixBufferClearDelay);
        Static<MixBuffer>().names.clear();
    }
}

// The seconds left or gone are themselves the share of the volume, so a fade stays quiet throughout.
Sequence AudioManager::CrossFade(std::string to) {
    if (!musicClip.empty()) {
        for (float left = kFadeSeconds; left > 0; left -= Time::UnscaledDelta()) {
            SetMusicLevel(left);
            co_await NextFrame();
        }
    }
    // Set before the test for empty, so that after a stop the next fade skips its fade-out and
    // OnDestroy has nothing to stop.
    musicClip = to;
    if (to.empty()) {
        Use<Speaker>().StopMusic();
        co_return;
    }

    SetMusicLevel(0);
    Use<Speaker>().PlayMusic(to);
    for (float gone = 0; gone < kFadeSeconds; gone += Time::UnscaledDelta()) {
        SetMusicLevel(gone);
        co_await NextFrame();
    }
    SetMusicLevel(1);
}

void AudioManager::SetMusicLevel(float share) const {
    // A share of 0.2 with a stored volume of 0.5 and a cap of 1 gives 0.1.
    Use<Speaker>().SetMusicVolume(share * musicVolume() * music_volume_max);
}

}  // namespace frostrow::GameTool
