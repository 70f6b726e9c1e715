#pragma once

#include <filesystem>
#include <future>
#include <map>

#include <SDL_mixer.h>

#include "engine/ports/speaker.h"
#include "platform/complaint.h"
#include "platform/handle.h"

namespace frostrow {

// Plays the WAV files of a folder, all of which it reads at once, on another thread.
class MixerSpeaker final : public Speaker {
public:
    // Gives a silent speaker where there is no audio device.
    static std::unique_ptr<Speaker> Open(const std::filesystem::path& folder, Complain complain);
    ~MixerSpeaker() override;

    void PlayOnce(const std::string& clip, float volume) override;
    void PlayMusic(const std::string& clip) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    void SetListenerVolume(float volume) override;
    void SetListenerPaused(bool paused) override;

private:
    using Clips = std::map<std::string, Handle<Mix_Chunk, Mix_FreeChunk>>;

    MixerSpeaker(std::filesystem::path folder, Complain complain);

    // Null for a clip that is missing or damaged, of which it complains the first time.
    Mix_Chunk* Find(const std::string& clip);
    void Play(int channel, const std::string& clip, int repeats);

    std::filesystem::path folder;
    Complain complain;
    // Until the first clip is played.
    std::future<Clips> reading;
    Clips clips;
    bool paused = false;
};

}  // namespace frostrow
