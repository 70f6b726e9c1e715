/*
 * Sends command lines to a drive as text and checks the JSON answers along with what they did to
 * the game. The fixture lays a canvas over the game's pages, and its buttons write their names to
 * `clicked`, so a test can tell a tap that landed from one that was only answered. Tests that add
 * objects step the clock before they use them. The last test makes its own drives, one after the
 * other, on a shared home folder.
 */
#include "drive/commands.h"

#include <fstream>

#include <gmock/gmock.h>

#include "scenes/kit/kit.h"
#include "support/journey.h"
#include "support/temp_folder.h"

namespace frostrow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kOk = R"({"ok":true})";

// A page of its own in front of the game, so that these tests outlast changes to the game's pages.
class DriveCommandsTest : public Journey {
protected:
    DriveCommandsTest() {
        canvas = Kit::AddCanvas("Test", Order::kAd + 1);
        canvas->SetLasting(true);
    }

    std::string Run(std::string_view line) { return RunCommand(drive, line); }

    Button& AddButton(Object& parent, const std::string& name, Vec2 position) {
        Object& object = parent.AddChild(name, position);
        object.size = {100, 100};
        Button& button = object.Add<Button>();
        // The handler keeps its own copy of the name, as it runs long after the caller's string
        // may be gone.
        return button.OnClick(name, button, [this, name] { clicked.push_back(name); });
    }

    Ref<Object> canvas;
    std::vector<std::string> clicked;
};

TEST_F(DriveCommandsTest, TapsOnlyWhatAPlayerCouldReach) {
    AddButton(*canvas, "Plain", {0, 300});
    // "Pale" is added later at the same place and so lies over "Hidden". It covers it even though
    // it takes no clicks itself.
    AddButton(*canvas, "Hidden", {200, 300});
    AddButton(*canvas, "Pale", {200, 300}).SetInteractable(false);
    AddButton(*canvas, "Outside", {5000, 0});
    // The button lies 4000 into content seen through a view 400 wide, so the tap can succeed only
    // if the view is scrolled to it first. "Outside" has no scroll view around it and stays out of
    // reach.
    AddButton(*Kit::AddScroll(*canvas, Kit::At(0, 0, 400, 200), Axis::Horizontal, 9000).content, "Far:7",
              {4000, 0});
    Run("step 0.1");

    EXPECT_EQ(Run("tap Plain"), kOk);
    EXPECT_EQ(Run("tap Far:7"), kOk);
    EXPECT_THAT(Run("tap Hidden"), HasSubstr("is covered"));
    EXPECT_THAT(Run("tap Outside"), HasSubstr("is covered"));
    EXPECT_THAT(Run("tap Pale"), HasSubstr("is not interactable"));
    EXPECT_THAT(Run("tap Nothing"), HasSubstr("is absent"));
    EXPECT_THAT(clicked, ElementsAre("Plain", "Far:7"));
    EXPECT_THAT(Run("state"), HasSubstr(R"({"name":"Pale","enabled":false})"));
}

TEST_F(DriveCommandsTest, TypesIntoTheInputField) {
    EXPECT_THAT(Run("type x"), HasSubstr("no input field"));
    const InputField& field = Kit::AddInput(*canvas, "Code", Kit::At(0, 0, 400, 100), 20);
    Run("step 0.1");
    // The text is the whole rest of the line, with its space, and has a letter of two bytes in
    // UTF-8.
    Run("type two wörds");
    EXPECT_EQ(field.Text(), "two wörds");
    EXPECT_TRUE(Shows("two wörds"));
}

TEST_F(DriveCommandsTest, EachDeviceKeepsItsStoreOverARestart) {
    // The first two lines go to device 0. Device 1 must not see that "Name", and then gives the
    // same key a value of another type. After the restart each device still answers with its own
    // value, and the text has kept its space.
    const std::pair<const char*, const char*> script[] = {
        {"set Name text Ada L", kOk},
        {"set Volume real 0.1", kOk},
        {"device 1", kOk},
        {"get Name", R"({"ok":true,"value":null})"},
        {"set Name int -4", kOk},
        {"step 0.5", kOk},
        {"restart", kOk},
        {"get Name", R"({"ok":true,"value":-4})"},
        {"device 0", kOk},
        {"get Name", R"({"ok":true,"value":"Ada L"})"},
        {"get Volume", R"({"ok":true,"value":0.1})"},
    };
    for (const auto& [line, answer] : script) EXPECT_EQ(Run(line), answer) << line;
}

TEST_F(DriveCommandsTest, TheDateRunsWithTheClock) {
    // One second before the year ends, so a single step has to carry through every field of the
    // date.
    Run("date 2026-12-31T23:59:59");
    Run("step 1");
    EXPECT_EQ(FormatDate(Use<Device>().Now()), "2027-01-01T00:00:00");
}

TEST_F(DriveCommandsTest, WaitsForAPageOrASceneAndNoLonger) {
    EXPECT_EQ(Run("wait Login 10"), kOk);
    EXPECT_EQ(State().scene, "Login");
    // The wait is measured on the device's clock, which the drive moves, so giving up must cost
    // exactly the 2 s asked for.
    const DateTime before = Use<Device>().Now();
    EXPECT_THAT(Run("wait Nowhere 2"), HasSubstr("Nowhere did not show within 2 s"));
    EXPECT_EQ(Use<Device>().Now() - before, std::chrono::seconds(2));
}

TEST_F(DriveCommandsTest, RefusesAWrongLineAndGoesOn) {
    // Among these are missing and surplus words, numbers that are negative, fractional or not
    // numbers at all, one too large for 32 bits, and a byte that is not valid UTF-8. One drive
    // takes them all in turn, so a line that upset it would show in the next.
    for (const char* line : {"", "dance", "step", "step soon", "step -1", "step nan", "device -1", "key left",
                             "key tab down", "pointer down 1", "set Key int 1.5", "set Key int 99999999999",
                             "date tomorrow", "shot /no/such/folder.png", "\xff"}) {
        EXPECT_THAT(Run(line), testing::StartsWith(R"({"ok":false,"error":")")) << line;
    }
}

TEST_F(DriveCommandsTest, AMissingPictureOrSoundIsAnError) {
    Kit::AddPicture(*canvas, "ui/no_such_picture", Kit::At(0, 0, 100, 100));
    Use<Speaker>().PlayOnce("no_such_sound", 1);
    Run("step 0.5");
    // The order counts: the sound's error comes before the picture's, although the picture was
    // added first.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no_such_sound"), HasSubstr("no_such_picture")));
    EXPECT_THAT(Run("heard"), HasSubstr(R"("sounds":["no_such_sound")"));
    EXPECT_THAT(Run("heard"), HasSubstr(R"("log":[])"));
}

TEST(DriveHomeTest, StartsFromAGarbageStoreAndSavesForTheNextRun) {
    const TempFolder home;
    std::ofstream(home / "store.sqlite") << std::string(500, '?');
    {
        // The first drive has to be gone before the second opens the same store. No step follows
        // `SetInt`, so the value must be saved by the time the drive is destroyed.
        Drive drive({.home = home.Path()});
        drive.Step(1);
        EXPECT_NE(drive.State().scene, "");
        Use<Store>().SetInt("Kept", 3);
    }
    const Drive drive({.home = home.Path()});
    EXPECT_EQ(Use<Store>().GetInt("Kept"), 3);
}

}  // namespace
}  // namespace frostrow
