/*
 * Checks which links the desktop device agrees to open, how it keeps its id in the data folder,
 * and how SDL events become game input. The input tests send several events through one
 * translator, because its answer depends on the keys and fingers already down.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/desktop_device.h"
#include "platform/input_translator.h"
#include "support/ends_within.h"
#include "support/temp_folder.h"

namespace frostrow {
namespace {

TEST(DesktopDeviceTest, OpensOnlyWebAndMarketLinks) {
    for (const char* url :
         {"http://example.org", "HTTPS://example.org/?a=1&b=$(c)", "market://details?id=x"}) {
        EXPECT_TRUE(IsOpenableLink(url)) << url;
    }
    for (const char* url :
         {"", "http", "/bin/sh", "--help", "file:///etc/passwd", "javascript:go('http://x')",
          " http://example.org", "http://example.org --new-window", "http://a\nb"}) {
        EXPECT_FALSE(IsOpenableLink(url)) << url;
    }
}

TEST(DesktopDeviceTest, HasOneIdForEachDataFolder) {
    const TempFolder folder;
    const std::string id = DesktopDevice(folder.Path()).UniqueId();
    EXPECT_EQ(DesktopDevice(folder.Path()).UniqueId(), id);
    // The temporary folder lives until the end of the statement, long enough for the id to be made
    // in it.
    EXPECT_NE(DesktopDevice(TempFolder().Path()).UniqueId(), id);
}

// A named pipe in its place would keep the game waiting before it had a window.
TEST(DesktopDeviceTest, SetsAsideAPipeInPlaceOfItsId) {
    const TempFolder folder;
    ASSERT_EQ(mkfifo((folder / "device-id").c_str(), 0600), 0);
    // Opening a pipe that has no writer can block forever, so the time limit turns a hang into a
    // failure.
    EndsWithin(std::chrono::seconds(60), [&] {
        const std::string id = DesktopDevice(folder.Path()).UniqueId();
        EXPECT_EQ(DesktopDevice(folder.Path()).UniqueId(), id);
    });
    // The pipe is renamed, not deleted, and the id is then stored under the usual name.
    EXPECT_EQ(std::filesystem::symlink_status(folder / "device-id.damaged-1").type(),
              std::filesystem::file_type::fifo);
}

class InputTranslatorTest : public testing::Test {
protected:
    std::optional<InputEvent> Send(const SDL_Event& event) {
        // The window measures 100 by 50 and its picture 200 by 100 pixels, so the mouse at (10,
        // 20) arrives as (20, 40). Fingers come as fractions: (0.5, 1) becomes (100, 100).
        return translator.Translate(event, {100, 50}, {200, 100});
    }
    PointerEvent Touch(Uint32 type, SDL_FingerID id) {
        return std::get<PointerEvent>(
            Send({.tfinger = {.type = type, .fingerId = id, .x = 0.5f, .y = 1}}).value());
    }

    InputTranslator translator;
};

TEST_F(InputTranslatorTest, ADirectionIsDownWhileEitherOfItsKeysIs) {
    const auto key = [this](Uint32 type, SDL_Scancode position) {
        return Send({.key = {.type = type, .keysym = {.scancode = position}}});
    };
    EXPECT_TRUE(std::get<KeyEvent>(key(SDL_KEYDOWN, SDL_SCANCODE_A).value()).down);
    // A and Left mean the same direction, so the second press and the first release change nothing
    // and yield no event.
    EXPECT_FALSE(key(SDL_KEYDOWN, SDL_SCANCODE_LEFT));
    EXPECT_FALSE(key(SDL_KEYUP, SDL_SCANCODE_A));
    EXPECT_FALSE(std::get<KeyEvent>(key(SDL_KEYUP, SDL_SCANCODE_LEFT).value()).down);
}

TEST_F(InputTranslatorTest, PointersComeInPixelsAndEachFingerKeepsItsNumber) {
    const auto mouse = Send({.motion = {.type = SDL_MOUSEMOTION, .x = 10, .y = 20}});
    EXPECT_EQ(std::get<PointerEvent>(mouse.value()).pixel, (Vec2{20, 40}));

    EXPECT_EQ(Touch(SDL_FINGERDOWN, 700).pixel, (Vec2{100, 100}));
    // Numbers start at 1 and the lowest free one is given out: 700 holds 1, so this finger gets 2.
    // Once 700 has lifted, 701 takes 1 again.
    EXPECT_EQ(Touch(SDL_FINGERDOWN, 0).finger, 2);
    EXPECT_EQ(Touch(SDL_FINGERUP, 700).finger, 1);
    EXPECT_EQ(Touch(SDL_FINGERMOTION, 0).finger, 2);
    EXPECT_EQ(Touch(SDL_FINGERDOWN, 701).finger, 1);
}

}  // namespace
}  // namespace frostrow
