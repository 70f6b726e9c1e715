#include "platform/mixer_speaker.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include "platform/folders.h"

namespace frostrow {
namespace {

class MixerSpeakerTest : public testing::Test {
protected:
    ~MixerSpeakerTest() override { SDL_ResetHint(SDL_HINT_AUDIODRIVER); }

    std::unique_ptr<Speaker> OpenWith(const char* driver) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
        return MixerSpeaker::Open(ShippedFiles::Locate().sounds,
                                  [this](const std::string& line) { complaints.push_back(line); });
    }

    std::vector<std::string> complaints;
};

TEST_F(MixerSpeakerTest, IsSilentWithoutADevice) {
    OpenWith("no such driver")->PlayOnce("button", 1);
    EXPECT_THAT(complaints, testing::IsEmpty());
}

TEST_F(MixerSpeakerTest, AFloodOfEffectsSparesTheMusicAndAPauseHoldsAll) {
    const std::unique_ptr<Speaker> speaker = OpenWith("dummy");
    speaker->PlayMusic("BackGround");
    const Mix_Chunk* music = Mix_GetChunk(0);
    ASSERT_NE(music, nullptr);

    speaker->SetListenerPaused(true);
    for (int effect = 0; effect < 100; ++effect) speaker->PlayOnce("button", 1);
    EXPECT_EQ(Mix_GetChunk(0), music);
    EXPECT_EQ(Mix_Paused(-1), Mix_AllocateChannels(-1));
    speaker->SetListenerPaused(false);
    EXPECT_EQ(Mix_Paused(-1), 0);

    speaker->PlayOnce("no_such_sound", 1);
    speaker->PlayOnce("no_such_sound", 1);
    EXPECT_THAT(complaints, testing::ElementsAre(testing::HasSubstr("no_such_sound.wav")));
}

}  // namespace
}  // namespace frostrow
