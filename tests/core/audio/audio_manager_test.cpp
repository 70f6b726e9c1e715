/*
 * Drives the audio manager against a fake speaker and checks what reaches that speaker: which
 * clips, which music, at what volume and whether paused. The fixture fills the tables of sounds
 * and tracks and stops game time, and the tests then let frames pass with Run. Settings are
 * checked from both ends, through the stored volumes and through the switches that show them.
 */
#include "core/audio/audio_manager.h"

#include <gmock/gmock.h>

#include "core/ui/buttons.h"
#include "engine/ports/store.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "support/fake_ports.h"
#include "support/test_runtime.h"

namespace frostrow {
namespace {

using testing::ElementsAre;

// The game is paused throughout, which audio must not notice.
class Audio : public RuntimeTest {
protected:
    Audio() {
        // A name maps to a list of clips, of which the tests expect the first. "empty" has a list
        // without clips and must stay silent, as must a name that is not in the table.
        audio.sounds = {{"eatFruit", {"chomp", "unused"}}, {"button", {"click"}}, {"empty", {}}};
        audio.tracks = {{"A", "first"}, {"B", "second"}};
        Time::SetScale(0);
    }

    // Members are initialised in this order, so the fake is in place before the manager is
    // created.
    FakeSpeaker& speaker = ProvideFake<Speaker, FakeSpeaker>();
    AudioManager& audio = Object::Create("Audio").Add<AudioManager>();
};

TEST_F(Audio, ABurstOfOneNameSoundsOnce) {
    for (const char* name : {"eatFruit", "button", "eatFruit", "empty", "unknown"}) PlaySound(name);
    // At 0.04 s a repeat of the name is still swallowed; a further 0.01 s lets it sound again.
    Run(0.04f);
    PlaySound("eatFruit");
    EXPECT_THAT(speaker.played, ElementsAre("chomp", "click"));

    Run(0.01f);
    PlaySound("eatFruit");
    EXPECT_THAT(speaker.played, ElementsAre("chomp", "click", "chomp"));
}

TEST_F(Audio, MusicFadesFromTrackToTrack) {
    audio.MusicOn(false);
    audio.PlayMusic("A");
    Run(0.4f);
    audio.PlayMusic("B");
    Run(0.1f);
    // The old track is still playing here, faded down to 0.1; the new one starts only after it.
    EXPECT_EQ(speaker.music, "first");
    EXPECT_NEAR(speaker.musicVolume, 0.1f, 0.001f);

    Run(0.6f);
    EXPECT_EQ(speaker.music, "second");
    EXPECT_EQ(speaker.musicVolume, 0.5f);

    audio.PlayMusic("");
    Run(0.4f);
    EXPECT_EQ(speaker.music, "");
    // Stopping the music silences the speaker but leaves the name of the last track.
    EXPECT_EQ(audio.CurrentTrack(), "B");
}

TEST_F(Audio, ASettingsSwitchIsOnWhileItsSoundIsOff) {
    EXPECT_EQ(Use<Store>().GetReal("MusicVolume", -1), 1);
    EXPECT_EQ(Use<Store>().GetReal("SFXVolume", -1), 1);
    const auto switchFor = [](bool isMusic) {
        Object& row = Object::Create("Switch");
        // The row stays inactive until isMusic is set, so the button starts with the right
        // setting.
        row.SetActive(false);
        const Toggle& toggle = row.Add<Toggle>();
        row.Add<ButtonSound>().isMusic = isMusic;
        row.SetActive(true);
        return toggle.IsOn();
    };

    // The argument is the state of the switch, not of the sound: MusicOn(false) leaves the music
    // at 0.5.
    audio.MusicOn(true);
    audio.EffectOn(false);
    EXPECT_TRUE(switchFor(true));
    EXPECT_FALSE(switchFor(false));
    audio.MusicOn(false);
    audio.EffectOn(true);
    EXPECT_EQ(AudioManager::musicVolume(), 0.5f);
    EXPECT_FALSE(switchFor(true));
    EXPECT_TRUE(switchFor(false));
}

TEST_F(Audio, TheNextManagerStartsMuted) {
    audio.Mute(true);
    audio.Owner().Destroy();
    RunFrames();
    // Cleared by hand, so that only the new manager can have set it again.
    speaker.paused = false;
    Object::Create("Audio").Add<AudioManager>();
    EXPECT_TRUE(speaker.paused);
}

}  // namespace
}  // namespace frostrow
