#include <algorithm>
#include <fstream>
#include <functional>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "core/data/game_data.h"
#include "engine/ports/assets.h"
#include "engine/ports/store.h"
#include "engine/scene/scenes.h"
#include "platform/folders.h"
#include "support/ends_within.h"
#include "support/full_disk.h"
#include "support/journey.h"
#include "support/temp_folder.h"

namespace frostrow {
namespace {

using testing::AllOf;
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

    // At home, the folder goes, and the next save makes it again and tells the player so.
    void RemoveTheFolderInPlay() {
        GameData::IsTutorial.Set(true);
        WaitForScene("Menu");
        Step(1);
        std::filesystem::remove_all(folder.Path());
        Earn();
        WaitForText("The game's folder was gone");
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("made again")));
    }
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
    RemoveTheFolderInPlay();
    EXPECT_TRUE(std::filesystem::exists(folder / "store.sqlite"));
}

// A second game is refused in the folder made again, as in the one that was removed.
TEST_F(MachineFaultsAtHome, TheDataFolderMadeAgainIsStillThisGamesAlone) {
    RemoveTheFolderInPlay();
    EXPECT_THAT([this] { const DataFolder second(folder.Path()); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("another Frostrow is using")));
}

// What stands in the data folder, before the game starts, in place of one of the files that it opens
// there.
struct OddFile {
    std::string name;
    std::filesystem::file_type kind;

    // A named pipe, an empty folder or a link to nothing.
    void Make(const std::filesystem::path& folder) const {
        const std::filesystem::path path = folder / name;
        if (kind == std::filesystem::file_type::fifo) {
            ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
        }
        if (kind == std::filesystem::file_type::directory) std::filesystem::create_directory(path);
        if (kind == std::filesystem::file_type::symlink)
            std::filesystem::create_symlink(folder / "gone", path);
    }
    // The game's own files are set aside; the settings are only refused.
    bool SetAside() const { return name != "publisher.toml"; }
};

std::ostream& operator<<(std::ostream& out, const OddFile& odd) {
    const char* kinds[] = {"Pipe", "Folder", "DanglingLink"};
    const int kind = odd.kind == std::filesystem::file_type::fifo        ? 0
                     : odd.kind == std::filesystem::file_type::directory ? 1
                                                                         : 2;
    std::string name = odd.name;
    std::ranges::replace(name, '.', '_');
    return out << kinds[kind] << "For_" << name;
}

class AnOddFileAtHome : public testing::TestWithParam<OddFile> {
protected:
    // Starts the game there, as the player would, and gives the error lines that it logged.
    std::vector<std::string> Play(const std::function<void(Drive&)>& playing) {
        std::vector<std::string> errors;
        Drive drive({.home = folder.Path(), .onLog = [&errors](Log::Level level, std::string_view text) {
                         if (level == Log::Level::Error) errors.emplace_back(text);
                     }});
        GameData::IsTutorial.Set(true);
        playing(drive);
        return errors;
    }

    TempFolder folder;
};

// A named pipe would keep the game waiting in its first read before it showed a window, and a folder or
// a link to nothing would keep it from saving.
TEST_P(AnOddFileAtHome, IsSetAsideOrRefusedAndTheGameStartsAndSaves) {
    const OddFile& odd = GetParam();
    odd.Make(folder.Path());
    const auto told = AllOf(HasSubstr(odd.name), HasSubstr("is not a regular file"));
    EndsWithin(std::chrono::seconds(60), [&] {
        const std::vector<std::string> first = Play([&](Drive& drive) {
            if (odd.SetAside()) {
                EXPECT_TRUE(drive.StepUntil([&] { return drive.State().Shows("A damaged save file"); }, 15));
            }
            EXPECT_TRUE(drive.StepUntil([] { return Scenes::Active().name == "Menu"; }, 15));
            GameData::Diamond.Set(7);
            drive.Step(1);
        });
        EXPECT_THAT(first, ElementsAre(told));
        const std::vector<std::string> again = Play([](Drive& drive) {
            drive.Step(1);
            EXPECT_EQ(GameData::Diamond(), 7);
        });
        if (odd.SetAside()) {
            EXPECT_THAT(again, testing::IsEmpty());
        } else {
            EXPECT_THAT(again, ElementsAre(told));
        }
    });

    const auto kindAt = [&](std::string_view name) {
        return std::filesystem::symlink_status(folder / name).type();
    };
    if (odd.SetAside()) {
        EXPECT_EQ(kindAt(odd.name + ".damaged-1"), odd.kind);
        EXPECT_EQ(kindAt(odd.name), std::filesystem::file_type::regular);
    } else {
        EXPECT_EQ(kindAt(odd.name), odd.kind);
    }
}

INSTANTIATE_TEST_SUITE_P(
    , AnOddFileAtHome, testing::ValuesIn([] {
        std::vector<OddFile> odd;
        for (const char* name : {"store.sqlite", "backend.sqlite", "analytics.jsonl", "publisher.toml"}) {
            for (const auto kind : {std::filesystem::file_type::fifo, std::filesystem::file_type::directory,
                                    std::filesystem::file_type::symlink}) {
                odd.push_back({name, kind});
            }
        }
        return odd;
    }()),
    testing::PrintToStringParamName());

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
