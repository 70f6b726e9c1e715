#include <fstream>

#include <gmock/gmock.h>

#include "core/data/game_data.h"
#include "engine/ports/assets.h"
#include "engine/ports/store.h"
#include "support/full_disk.h"
#include "support/journey.h"
#include "support/temp_folder.h"

namespace frostrow {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

class MachineFaults : public Journey {};

TEST_F(MachineFaults, ALevelThatCannotBeLoadedSaysSoAndLeavesThePlayerAtHome) {
    GameData::IsTutorial.Set(true);
    Use<Assets>().Override("levels/level_1.toml", "width = \"wide\"\n");
    WaitForScene("Menu");
    Tap("PlayLevelNow.LevelClick");
    WaitForText("This level cannot be loaded");
    WaitForScene("Menu");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("levels/level_1.toml:1")));
    Step(5);
    EXPECT_FALSE(Shows("This level cannot be loaded"));

    Tap("PlayLevelNow.LevelClick");
    WaitForText("This level cannot be loaded");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("levels/level_1.toml:1")));
}

// The data folder is as the test made it before the game starts there.
struct HomeFolder {
    explicit HomeFolder(std::string_view store) {
        if (!store.empty()) std::ofstream(folder / "store.sqlite", std::ios::binary) << store;
    }

    TempFolder folder;
};

class MachineFaultsAtHome : public HomeFolder, public Journey {
protected:
    explicit MachineFaultsAtHome(std::string_view store = "")
        : HomeFolder(store), Journey({.home = folder.Path()}) {}

    // Something that the game saves at once.
    void Earn() { GameData::Diamond.Set(GameData::Diamond() + 1); }
};

class AtAHomeWithADamagedSave : public MachineFaultsAtHome {
protected:
    AtAHomeWithADamagedSave() : MachineFaultsAtHome(std::string(600, 'x')) {}
};

TEST_F(AtAHomeWithADamagedSave, ThePlayerHearsThatItWasSetAside) {
    WaitForText("A damaged save file was set aside");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("store.sqlite.damaged-1")));
}

// Each is told once, however often the game tries to save in vain.
TEST_F(MachineFaultsAtHome, ThePlayerHearsOfAFullDiskOnceAndAgainWhenSavingWorks) {
    GameData::IsTutorial.Set(true);
    WaitForScene("Menu");
    {
        FullDisk full;
        Earn();
        WaitUntil("a notice of the full disk",
                  [this] { return Shows("The disk is full") || Shows("The game cannot save just now"); });
        for (int second = 0; second < 6; ++second) {
            Earn();
            Step(1);
        }
        EXPECT_FALSE(Shows("The disk is full") || Shows("The game cannot save just now"));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot save to")));
    }
    Earn();
    WaitForText("Saving works again");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("works again")));
}

TEST_F(MachineFaultsAtHome, TheDataFolderRemovedInPlayIsMadeAgainAndThePlayerHears) {
    GameData::IsTutorial.Set(true);
    WaitForScene("Menu");
    Step(1);
    std::filesystem::remove_all(folder.Path());
    Earn();
    WaitForText("The game's folder was gone");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("made again")));
    EXPECT_TRUE(std::filesystem::exists(folder / "store.sqlite"));
}

// Only a file edited by hand holds such balances; the game starts from nothing of them.
TEST_F(MachineFaults, ABalanceBelowZeroLoadsAsNothingWithAWarning) {
    Store& store = Use<Store>();
    for (const char* key : {"DiamondOff", "KeyOff", "ShieldOff", "Speed", "StarOff", "PointStarToSpin"}) {
        store.SetInt(key, -60'000);
    }
    store.SetInt("SpeedOff", 4);
    GameData::IsTutorial.Set(true);
    WaitForScene("Menu");

    EXPECT_EQ(GameData::Diamond(), 0);
    EXPECT_EQ(GameData::Key(), 0);
    EXPECT_EQ(GameData::Shield(), 0);
    EXPECT_EQ(GameData::Speed(), 4);
    EXPECT_EQ(GameData::Star(), 0);
    EXPECT_EQ(UserLocalData::NumberStarToSpin(), 0);
    EXPECT_EQ(store.GetInt("Speed"), 0);
    EXPECT_THAT(TakeHeard().log, Contains(Field(&Heard::Line::text, HasSubstr("DiamondOff was -60000"))));
}

}  // namespace
}  // namespace frostrow
