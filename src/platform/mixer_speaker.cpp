/*
 * Plays clips through SDL_mixer, with one channel for music and the rest shared by effects.
 * Opening the device comes first, then a background thread loads the folder while the game goes
 * on. The first clip asked for waits for that thread and takes over its result, and from then on
 * Find serves clips from the map. The pause flag is kept here because new sounds must obey it too.
 */
#include "platform/mixer_speaker.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "platform/sdl.h"

namespace frostrow {

namespace {

// The clips' own format: they are mixed as they are, and the music loops without a seam.
constexpr int kSampleRate = 32000;
constexpr int kMono = 1;
constexpr int kBufferSamples = 512;

constexpr int kMusicChannel = 0;
// Channel 0 is the music's, which leaves 1 to 31 for effects.
constexpr int kChannels = 32;
constexpr int kEffectGroup = 1;
constexpr int kAllChannels = -1;
constexpr int kForever = -1;

// Volumes outside 0 to 1 are clamped; 0.5 becomes 64 of the mixer's 128.
int ToMixer(float volume) { return RoundToInt(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME); }

// ALSA writes a page about a missing device to standard error, although that is no fault.
bool OpenDeviceQuietly() {
    // Standard error belongs to the whole process, so what other threads write there before it is
    // restored is lost as well.
    const int console = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    const bool opened =
        Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kMono, kBufferSamples, nullptr, 0) == 0;
    dup2(console, STDERR_FILENO);
    close(nowhere);
    close(console);
    return opened;
}

}  // namespace

std::unique_ptr<Speaker> MixerSpeaker::Open(const std::filesystem::path& folder, Complain complain) {
    if (!OpenDeviceQuietly()) return std::make_unique<Speaker>();
    return std::unique_ptr<Speaker>(new MixerSpeaker(folder, std::move(complain)));
}

// The first picture need not wait for them.
MixerSpeaker::MixerSpeaker(std::filesystem::path sounds, Complain complain)
    : folder(std::move(sounds)), complain(std::move(complain)) {
    Mix_AllocateChannels(kChannels);
    Mix_GroupChannels(kMusicChannel + 1, kChannels - 1, kEffectGroup);
    // The thread works on its own copy of the folder and touches no member. A file that fails to
    // load stays in the map as null, for Find to complain of on the caller's thread.
    reading = std::async(std::launch::async, [folder = folder] {
        Clips read;
        std::error_code missing;
        for (const auto& file : std::filesystem::directory_iterator(folder, missing)) {
            if (file.path().extension() == ".wav")
                read[file.path().stem()].reset(Mix_LoadWAV(file.path().c_str()));
        }
        return read;
    });
}

MixerSpeaker::~MixerSpeaker() {
    // Loading converts clips to the open device's format, so the device must not close under the
    // thread.
    if (reading.valid()) reading.wait();
    clips.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerSpeaker::PlayOnce(const std::string& clip, float volume) {
    int channel = Mix_GroupAvailable(kEffectGroup);
    // With every effect channel busy, the effect that has played longest is cut off for the new
    // one.
    if (channel < 0) channel = Mix_GroupOldest(kEffectGroup);
    if (channel < 0) return;
    Mix_Volume(channel, ToMixer(volume));
    Play(channel, clip, 0);
}

void MixerSpeaker::PlayMusic(const std::string& clip) {
    // The old music ends even when the new clip cannot be played.
    StopMusic();
    Play(kMusicChannel, clip, kForever);
}

void MixerSpeaker::StopMusic() { Mix_HaltChannel(kMusicChannel); }

void MixerSpeaker::SetMusicVolume(float volume) { Mix_Volume(kMusicChannel, ToMixer(volume)); }

void MixerSpeaker::SetListenerVolume(float volume) { Mix_MasterVolume(ToMixer(volume)); }

void MixerSpeaker::SetListenerPaused(bool pause) {
    paused = pause;
    (paused ? Mix_Pause : Mix_Resume)(kAllChannels);
}

Mix_Chunk* MixerSpeaker::Find(const std::string& clip) {
    // Taking the result leaves the future invalid, so this runs once, and may block until the
    // whole folder is read.
    if (reading.valid()) {
        clips = reading.get();
        for (const auto& [name, chunk] : clips) {
            if (!chunk) complain(fmt::format("{}: cannot be read", (folder / (name + ".wav")).string()));
        }
    }
    // An entry already there is left alone, even a null one, so a bad clip is neither read nor
    // complained of again. A name the thread did not find gets one try from disk.
    const auto [entry, isNew] = clips.try_emplace(clip);
    if (isNew) {
        const std::filesystem::path file = folder / (clip + ".wav");
        entry->second.reset(Mix_LoadWAV(file.c_str()));
        if (!entry->second) complain(fmt::format("{}: cannot be read", file.string()));
    }
    return entry->second.get();
}

void MixerSpeaker::Play(int channel, const std::string& clip, int repeats) {
    Mix_Chunk* chunk = Find(clip);
    if (!chunk) return;
    Mix_PlayChannel(channel, chunk, repeats);
    // The mixer starts a channel unpaused, so a sound begun during a pause must be paused itself;
    // SetListenerPaused later resumes it with the others.
    if (paused) Mix_Pause(channel);
}

}  // namespace frostrow
