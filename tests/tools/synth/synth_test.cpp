/*
 * Builds recipes from strings, mixes them and measures the samples, then does the same with the
 * sounds in the assets folder. `RecipeOf` puts the text in place of asset files, so the tests go
 * through the real loader and its messages name a file and line. The measured tracks use an
 * instrument with a single partial, which makes the pitch easy to count.
 */
#include <filesystem>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "synth/mix.h"
#include "synth/wav.h"

namespace frostrow::synth {
namespace {

using namespace std::string_literals;

constexpr const char* kInstruments = "[sine]\npartials = [[1, 1, 0]]\nrelease = 0.3\n";
constexpr const char* kSineTrack = "[[track]]\ninstrument = 'sine'\n";

// The overrides belong to this one `Assets`, so no case sees the recipe of another.
Recipe RecipeOf(const std::string& text, const std::string& instruments = kInstruments) {
    Assets assets("assets");
    assets.Override("sounds/shared/instruments.toml", instruments);
    assets.Override("sounds/test.toml", text);
    return LoadRecipe(assets, "test");
}

// Of a pure tone, over the half second that begins at `from`.
double Frequency(const Samples& samples, double from) {
    // A pure tone rises through zero once a cycle, so 220 rises in half a second are 440 Hz, and
    // silence gives 0. One rise more or less shifts the result by 2 Hz, which is why the tests
    // allow that much. `at` throws if the samples end too early.
    int rises = 0;
    for (std::size_t i = SampleCount(from); i < SampleCount(from + 0.5); ++i)
        rises += samples.at(i) <= 0 && samples.at(i + 1) > 0;
    return rises / 0.5;
}

TEST(Synth, NotesSoundAtTheirPitchAndTime) {
    // A step lasts 1 s, so the notes begin at 0, 2, 4 and 5 s, with a rest at 1 s. The rest is
    // measured from 1.4 s, when the release of 0.3 s is over. The glide runs from 5 to 7 s, and
    // the half second from 5.75 s is centred on its middle, where the pitch is 440 times the root
    // of 2, or 622 Hz.
    const Samples sound = Mix(RecipeOf("step = 1\n"s + kSineTrack + "notes = 'A4 - C#6:2 Bb3 A4>A5:2'"));

    EXPECT_NEAR(Frequency(sound, 0.4), 440, 2);
    EXPECT_EQ(Frequency(sound, 1.4), 0);
    EXPECT_NEAR(Frequency(sound, 3.4), 1109, 2);
    EXPECT_NEAR(Frequency(sound, 4.4), 233, 2);
    EXPECT_NEAR(Frequency(sound, 5.75), 622, 3) << "half an octave up, halfway through the glide";
}

TEST(Synth, ALoopSoundsLikeOneRoundOfEndlessPlaying) {
    const std::string head = "step = 0.25\nreverb = 0.5\n";
    std::string melody;
    std::string beat;
    // Both tracks last four steps a round, which is 1 s. The loop's second track is only two steps
    // long and must be repeated to fill it, so it is written out twice here.
    for (int round = 0; round < 5; ++round) {
        melody += "C5 E5+G5:3 ";
        beat += "- C3 - C3 ";
    }
    const auto tracks = [](const std::string& first, const std::string& second) {
        return kSineTrack + ("notes = '" + first + "'\n") + kSineTrack + "notes = '" + second + "'\n";
    };
    const Samples loop = Mix(RecipeOf(head + "loop = true\n" + tracks("C5 E5+G5:3", "- C3")));
    const Samples played = Mix(RecipeOf(head + tracks(melody, beat)));

    ASSERT_EQ(loop.size(), SampleCount(1));
    // By the fifth round the echoes of the earlier ones have built up, as they would in endless
    // playing.
    const Samples lastRound(played.begin() + 4 * kSampleRate, played.begin() + 5 * kSampleRate);
    // The two mixes may differ in level, so they are compared after scaling by their peaks.
    const float gain = Peak(loop) / Peak(lastRound);
    for (std::size_t i = 0; i < loop.size(); ++i) ASSERT_NEAR(loop[i], gain * lastRound[i], 1e-4) << i;
}

TEST(Synth, ABadRecipeIsReportedWithItsFileAndLine) {
    const struct {
        std::string recipe;
        std::string message;
        std::string instruments = kInstruments;
    } cases[] = {
        {"step = 1\nreverb = = 2", "sounds/test.toml:2: "},
        {"step = 1\ntempo = 2", "test.toml:2: unknown key 'tempo'"},
        {"\nstep = 0", "test.toml:2: 'step' must be 0.005 to 2"},
        {"step = 1", "test.toml:1: 'track' is missing"},
        {"[[track]]\ninstrument = 'tuba'", "test.toml:2: no such instrument"},
        {kSineTrack + "notes = '-:4'"s, "test.toml:3: the track has no notes"},
        {kSineTrack + "notes = '''\nC4\nH4\nC4'''"s, "test.toml:5: 'H4' is not a note"},
        {kSineTrack + "notes = 'C4:0'"s, "test.toml:3: 'C4:0' is not a note"},
        {kSineTrack + "notes = 'C4>'"s, "test.toml:3: 'C4>' is not a note"},
        {"bar = 2\n"s + kSineTrack + "notes = '''\nC4:2 |\nC4 |\n'''",
         "test.toml:6: a bar must have 2 steps"},
        {"step = 2\n"s + kSineTrack + "notes = 'C4:999'", "test.toml:2: the track is longer than"},
        {"loop = true\n"s + kSineTrack + "notes = 'C4:4'\n" + kSineTrack + "notes = 'C4:3'",
         "test.toml:5: 3 steps do not go evenly"},
        {"", "instruments.toml:2: a partial is", "[sine]\npartials = [[1, 1]]"},
    };
    for (const auto& bad : cases) {
        EXPECT_THAT([&] { RecipeOf(bad.recipe, bad.instruments); },
                    testing::ThrowsMessage<AssetError>(testing::HasSubstr(bad.message)));
    }
}

TEST(Synth, WritesMonoSixteenBitWav) {
    // Full scale is symmetric: 1 becomes 0x7fff and -1 becomes 0x8001, low byte first. The `s`
    // suffix makes a string of the literal's full length, where a plain one would end at the first
    // zero byte.
    EXPECT_EQ(EncodeWav({1, -1}),
              "RIFF\x28\0\0\0WAVE"
              "fmt \x10\0\0\0\x01\0\x01\0\x00\x7d\0\0\x00\xfa\0\0\x02\0\x10\0"
              "data\x04\0\0\0\xff\x7f\x01\x80"s);
}

TEST(ShippedSounds, AreEvenInLevelAndNeitherClipNorClick) {
    const Assets assets("assets");
    std::size_t bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator("assets/sounds")) {
        if (file.is_directory()) continue;
        SCOPED_TRACE(file.path());
        const Recipe recipe = LoadRecipe(assets, file.path().stem());
        const Samples sound = Mix(recipe);
        bytes += sound.size() * sizeof(std::int16_t);

        EXPECT_LE(Peak(sound), kCeiling + 1e-6f);
        EXPECT_NEAR(Loudness(sound), -18, 3.5);
        if (recipe.loop) {
            EXPECT_GE(sound.size(), SampleCount(45));
            // When a loop starts over, its first sample follows its last, and a jump between them
            // would be heard as a click.
            EXPECT_NEAR(sound.front(), sound.back(), 0.02);
        } else {
            // A sound that plays once starts from silence and returns to it, so both its ends must
            // be close to zero.
            EXPECT_LT(Peak({sound.begin(), sound.begin() + 2}), 0.005);
            EXPECT_LT(Peak({sound.end() - 100, sound.end()}), 0.001);
        }
    }
    // All the sounds together, as 16-bit samples, must stay below 5 MiB.
    EXPECT_LT(bytes, 5u << 20);
}

}  // namespace
}  // namespace frostrow::synth
