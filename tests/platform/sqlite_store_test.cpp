#include "platform/sqlite_store.h"

#include <csignal>
#include <fstream>
#include <map>
#include <random>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/ports/assets.h"
#include "platform/folders.h"
#include "support/ends_within.h"
#include "support/full_disk.h"
#include "support/temp_folder.h"

namespace frostrow {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A file that may grow no more is not always told from other failures of a write.
const auto kFullDisk = testing::AnyOf(Fault::DiskFull, Fault::CannotSave);

class SqliteStoreTest : public testing::Test {
protected:
    SqliteStore Open() {
        return SqliteStore(file, [this](Fault fault, const std::string& line) {
            faults.push_back(fault);
            complaints.push_back(line);
        });
    }

    void SaveCoins(int coins) {
        SqliteStore store = Open();
        store.SetInt("coins", coins);
        store.Commit();
    }

    TempFolder folder;
    fs::path file = folder / "store.sqlite";
    std::vector<std::string> complaints;
    std::vector<Fault> faults;
};

TEST_F(SqliteStoreTest, KeepsCommittedValuesWithTheirTypes) {
    const std::string awkward("'); DROP TABLE stored;\0--", 25);
    {
        SqliteStore store = Open();
        store.SetInt("whole", -7);
        store.SetReal("real", 2);
        store.SetText("digits", "007");
        store.SetText(awkward, awkward);
        store.SetInt("removed", 1);
        store.Commit();
        store.Remove("removed");
        store.Commit();
        store.SetInt("uncommitted", 1);
    }
    const SqliteStore store = Open();
    EXPECT_EQ(store.GetInt("whole"), -7);
    EXPECT_EQ(store.GetReal("real"), 2);
    EXPECT_EQ(store.GetText("digits"), "007");
    EXPECT_EQ(store.GetText(awkward), awkward);
    EXPECT_FALSE(store.Has("removed"));
    EXPECT_FALSE(store.Has("uncommitted"));
    EXPECT_THAT(complaints, IsEmpty());
}

TEST_F(SqliteStoreTest, KilledAtAnyMomentHoldsWholeFramesOnly) {
    constexpr int kKeys = 40;
    const auto valueOf = [](int frame) { return fmt::format("{:0500}", frame); };
    std::mt19937 random(1);
    int reached = 0;
    for (int round = 0; round < 25 || reached == 0; ++round) {
        const pid_t writer = fork();
        if (writer == 0) {
            for (SqliteStore store = Open();; store.Commit()) {
                store.SetInt("frame", store.GetInt("frame") + 1);
                for (int key = 0; key < kKeys; ++key)
                    store.SetText(std::to_string(key), valueOf(store.GetInt("frame")));
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20'000));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        const SqliteStore store = Open();
        ASSERT_THAT(complaints, IsEmpty());
        ASSERT_GE(store.GetInt("frame"), reached);
        reached = store.GetInt("frame");
        for (int key = 0; key < kKeys; ++key)
            ASSERT_EQ(store.GetText(std::to_string(key), valueOf(0)), valueOf(reached));
    }
}

TEST_F(SqliteStoreTest, MovesEachDamagedFileAsideAndBeginsAnew) {
    const Assets files(folder.Path());
    SaveCoins(5);
    const std::string sound = files.Read("store.sqlite");
    const std::string scribbled = sound.substr(0, sound.size() / 2) + std::string(sound.size() / 2, 'x');
    const std::array damaged{std::string(300, 'x'), scribbled};

    for (const std::string& content : damaged) {
        std::ofstream(file, std::ios::binary) << content;
        SaveCoins(9);
        EXPECT_EQ(Open().GetInt("coins"), 9);
    }
    EXPECT_EQ(files.Read("store.sqlite.damaged-1"), damaged[0]);
    EXPECT_EQ(files.Read("store.sqlite.damaged-2"), damaged[1]);
    EXPECT_THAT(complaints, ElementsAre(HasSubstr("damaged-1"), HasSubstr("damaged-2")));
}

TEST_F(SqliteStoreTest, OnAFullDiskCarriesOnAndSavesOnceThereIsRoom) {
    SaveCoins(5);
    {
        SqliteStore store = Open();
        FullDisk full;
        for (const char* key : {"stars", "keys"}) {
            store.SetInt(key, 3);
            store.Commit();
        }
        full.Free();
        store.Commit();
    }
    const SqliteStore store = Open();
    EXPECT_EQ(store.GetInt("coins") + store.GetInt("stars") + store.GetInt("keys"), 11);
    EXPECT_THAT(complaints, ElementsAre(HasSubstr("cannot save"), HasSubstr("works again")));
    EXPECT_THAT(faults, ElementsAre(kFullDisk, Fault::SavingAgain));
}

// The store is the game's first file, so it is also the first to meet a full disk.
TEST_F(SqliteStoreTest, BegunOnAFullDiskLivesInMemoryAndMovesIntoItsFileOnceThereIsRoom) {
    {
        FullDisk full;
        SqliteStore store = Open();
        store.SetInt("coins", 5);
        store.Commit();
        full.Free();
        std::this_thread::sleep_for(std::chrono::milliseconds(1100));
        store.SetInt("keys", 3);
        store.Commit();
    }
    const SqliteStore store = Open();
    EXPECT_EQ(store.GetInt("coins"), 5);
    EXPECT_EQ(store.GetInt("keys"), 3);
    EXPECT_THAT(faults, ElementsAre(kFullDisk, Fault::SavingAgain));
}

TEST_F(SqliteStoreTest, MakesItsFolderAgainWithAllThatItHoldsWhenTheFolderIsRemoved) {
    file = folder / "home/store.sqlite";
    fs::create_directory(folder / "home");
    {
        SqliteStore store = Open();
        store.SetInt("coins", 5);
        store.Commit();
        fs::remove_all(folder / "home");
        store.SetInt("keys", 3);
        store.Commit();
        store.SetInt("stars", 2);
        store.Commit();
    }
    const SqliteStore store = Open();
    EXPECT_EQ(store.GetInt("coins"), 5);
    EXPECT_EQ(store.GetInt("keys"), 3);
    EXPECT_EQ(store.GetInt("stars"), 2);
    EXPECT_THAT(faults, ElementsAre(Fault::FolderMadeAgain));
    EXPECT_THAT(complaints, ElementsAre(HasSubstr("made again")));
}

// The folder and its files, since the owner of a file may still write it in a folder that is read-only.
void MakeReadOnly(const fs::path& folder) {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        fs::permissions(entry.path(), fs::perms(0444));
    fs::permissions(folder, fs::perms(0555));
}

TEST_F(SqliteStoreTest, InAReadOnlyFolderStillReadsWhatWasSaved) {
    SaveCoins(5);
    MakeReadOnly(folder.Path());
    // Permissions do not hold for root.
    constexpr uid_t kNobody = 65534;
    const uid_t user = geteuid();
    if (user == 0 && seteuid(kNobody) != 0) GTEST_SKIP() << "cannot give up being root";

    SaveCoins(9);
    const int coins = Open().GetInt("coins");

    ASSERT_EQ(seteuid(user), 0);
    fs::permissions(folder.Path(), fs::perms::owner_all);
    EXPECT_EQ(coins, 5);
    EXPECT_THAT(complaints, testing::Contains(HasSubstr("will not be saved")));
}

// Permissions do not hold for root, who then acts as nobody until the end of the scope.
class AsNobody {
public:
    AsNobody() {
        constexpr uid_t kNobody = 65534;
        if (user == 0 && seteuid(kNobody) == 0) changed = true;
    }
    AsNobody(const AsNobody&) = delete;
    AsNobody& operator=(const AsNobody&) = delete;
    ~AsNobody() {
        if (changed) seteuid(user);
    }
    bool Holds() const { return user != 0 || changed; }

private:
    uid_t user = geteuid();
    bool changed = false;
};

std::map<std::string, std::string> ContentsOf(const fs::path& folder) {
    std::map<std::string, std::string> contents;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        contents[entry.path().filename()] = Assets(folder).Read(entry.path().filename());
    }
    return contents;
}

TEST_F(SqliteStoreTest, InAFolderMadeReadOnlyAfterAKillShowsTheLastProgressAndWritesNothing) {
    SaveCoins(50'000);
    if (const pid_t killed = fork(); killed == 0) {
        SqliteStore store = Open();
        store.SetInt("coins", 60'000);
        store.Commit();
        std::raise(SIGKILL);
    } else {
        waitpid(killed, nullptr, 0);
    }
    ASSERT_TRUE(fs::exists(file.string() + "-wal"));
    const auto before = ContentsOf(folder.Path());
    MakeReadOnly(folder.Path());
    int coins = 0;
    {
        const AsNobody nobody;
        if (!nobody.Holds()) GTEST_SKIP() << "cannot give up being root";
        SqliteStore store = Open();
        coins = store.GetInt("coins");
        store.SetInt("coins", 70'000);
        store.Commit();
    }
    fs::permissions(folder.Path(), fs::perms::owner_all);
    EXPECT_EQ(coins, 60'000);
    EXPECT_EQ(ContentsOf(folder.Path()), before);
    EXPECT_THAT(faults, ElementsAre(Fault::ReadOnly));
}

// A sound database whose tables are not the game's is as good as damaged.
TEST_F(SqliteStoreTest, MovesAsideAFileWhoseTablesAreNotTheGames) {
    {
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
        sqlite3_exec(other, "CREATE TABLE stored (a); INSERT INTO stored VALUES (1)", nullptr, nullptr,
                     nullptr);
        sqlite3_close(other);
    }
    const std::string foreign = Assets(folder.Path()).Read("store.sqlite");
    SaveCoins(9);
    EXPECT_EQ(Open().GetInt("coins"), 9);
    EXPECT_EQ(Assets(folder.Path()).Read("store.sqlite.damaged-1"), foreign);
    EXPECT_THAT(complaints, ElementsAre(HasSubstr("damaged-1")));
    EXPECT_THAT(faults, ElementsAre(Fault::SetAside));
}

// It cannot be moved aside there, and is never opened, since a named pipe would keep the game waiting.
TEST_F(SqliteStoreTest, APipeInAFolderThatCannotBeWrittenIsLeftAloneForAStoreInMemory) {
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    fs::permissions(file, fs::perms(0666));
    fs::permissions(folder.Path(), fs::perms(0555));
    EndsWithin(std::chrono::seconds(60), [this] {
        const AsNobody nobody;
        if (!nobody.Holds()) GTEST_SKIP() << "cannot give up being root";
        SqliteStore store = Open();
        store.SetInt("coins", 5);
        store.Commit();
        EXPECT_EQ(store.GetInt("coins"), 5);
        EXPECT_THAT(faults, ElementsAre(Fault::ReadOnly));
        EXPECT_THAT(complaints, ElementsAre(HasSubstr("not a regular file")));
    });
    fs::permissions(folder.Path(), fs::perms::owner_all);
    EXPECT_EQ(fs::symlink_status(file).type(), fs::file_type::fifo);
}

TEST(DataFolderTest, BelongsToOneGameAtATime) {
    const TempFolder parent;
    std::optional<DataFolder> first(parent / "new/home");
    EXPECT_THROW(DataFolder(parent / "new/home"), std::runtime_error);
    first.reset();
    EXPECT_NO_THROW(DataFolder(parent / "new/home"));
}

}  // namespace
}  // namespace frostrow
