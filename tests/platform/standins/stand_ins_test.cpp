#include "platform/standins/stand_ins.h"

#include <fstream>
#include <thread>

#include <gmock/gmock.h>

#include "platform/standins/local_analytics.h"
#include "platform/standins/local_backend.h"
#include "support/equipped_runtime.h"
#include "support/full_disk.h"
#include "support/temp_folder.h"

namespace frostrow {
namespace {

using testing::ElementsAre;

class LocalServices : public RuntimeTest {
protected:
    // The values of the keys "a" and "b" after a fetch.
    std::string Fetch() {
        // Built and equipped anew on each call, so a setting that a test overrides between two
        // calls is in place before the next fetch begins.
        const StandIns standIns(ports.settings, home.Path(), nullptr, Fail);
        standIns.Equip(runtime);
        RemoteConfig& remote = Use<RemoteConfig>();
        remote.SetDefaults({{"a", "default"}, {"b", "default"}});
        // Activation happens inside the callback of the fetch, so the values are read only after
        // two frames have given it time to run.
        remote.Fetch([&remote](RemoteConfig::Task) { remote.Activate(); });
        RunFrames(2);
        return remote.Value("a") + ' ' + remote.Value("b");
    }

    static void Fail(Fault /*fault*/, const std::string& complaint) { ADD_FAILURE() << complaint; }

    TempFolder home;
    TestPorts ports;
};

TEST_F(LocalServices, ARemoteValueComesFromTheFolderElseTheAddressElseTheDefault) {
    std::filesystem::create_directory(home / "remote");
    std::ofstream(home / "remote/a.json") << "file";
    // Only "a" has a file and no address is set yet, so "b" falls to its default and nothing may
    // be requested.
    EXPECT_EQ(Fetch(), "file default");
    EXPECT_THAT(ports.http.requested, testing::IsEmpty());

    // Both addresses have a page for "b", so the scheme alone decides. The http one is refused
    // with an error in the log, and "b" is then "default", not "forged".
    ports.http.pages = {{"https://config.example/b.json", "served"},
                        {"http://config.example/b.json", "forged"}};
    ports.settings.Override("remote.address = 'https://config.example'");
    EXPECT_EQ(Fetch(), "file served");
    ports.settings.Override("remote.address = 'http://config.example'");
    EXPECT_EQ(Fetch(), "file default");
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre(testing::HasSubstr("https://")));
}

TEST_F(LocalServices, TheAnalyticsFileStaysWithinItsSize) {
    const StandInScript script;
    LocalAnalytics analytics(home / "events", script, Fail);
    // The texts alone come to 3,000,000 characters, enough to make the log go on in a second file.
    for (int i = 0; i < 30; ++i) analytics.LogEvent({"big", {{"text", std::string(100'000, 'x')}, {"n", i}}});

    EXPECT_LE(std::filesystem::file_size(home / "events"), LocalAnalytics::kFileBytes);
    // file_size throws when there is no such file, so this also proves that events.1 was begun.
    EXPECT_LE(std::filesystem::file_size(home / "events.1"), LocalAnalytics::kFileBytes);
    std::string last;
    std::ifstream file(home / "events");
    for (std::string line; std::getline(file, line);) last = line;
    // The newest event, with n at 29, must end the current file. The analytics object is still
    // alive here, so the line has to be readable before any destructor runs.
    EXPECT_TRUE(last.ends_with(R"("n":29}})"));
}

TEST_F(LocalServices, TwoGamesShareOneBackendFileAtOnce) {
    LocalAccounts first(home / "backend", Fail);
    LocalAccounts second(home / "backend", Fail);
    // Both objects ask for the same name and must end up with one profile, which the count of 1
    // below confirms. The quote, semicolon and dashes in the name would upset a query that it was
    // pasted into.
    const auto logIn = [](LocalAccounts& accounts) {
        return *accounts.LogIn("title", accounts.IssueToken(accounts.EnsureProfile("O'Hara; --").id));
    };
    first.Write(logIn(first), {{"Diamond", "5"}});
    EXPECT_EQ(second.Read(logIn(second)), (UserData{{"Diamond", "5"}}));
    EXPECT_EQ(second.Profiles().size(), 1u);
}

// Another game that shares the file may write to it meanwhile, and keeps what it wrote.
TEST_F(LocalServices, ABackendBegunOnAFullDiskMovesIntoItsFileOnceThereIsRoom) {
    std::vector<Fault> faults;
    const auto note = [&faults](Fault fault, const std::string& /*line*/) { faults.push_back(fault); };
    // std::in_place builds the FullDisk at once; a plain optional would start empty. The reset
    // further down ends the shortage while the first backend lives on.
    std::optional<FullDisk> full(std::in_place);
    LocalAccounts first(home / "backend", note);
    const std::string ann = *first.LogIn("title", first.IssueToken(first.EnsureProfile("Ann").id));
    first.Write(ann, {{"Diamond", "5"}});
    full.reset();
    LocalAccounts second(home / "backend", Fail);
    // Bea is in the file before Ann is moved there, so the count of 2 at the end shows that the
    // move adds to the file and does not replace it.
    second.EnsureProfile("Bea");

    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    first.Write(ann, {{"Key", "2"}});
    // Diamond was written while the disk was full and Key afterwards. Reading both through the
    // other object proves that the earlier write was kept.
    EXPECT_EQ(second.Read(ann), (UserData{{"Diamond", "5"}, {"Key", "2"}}));
    EXPECT_EQ(second.Profiles().size(), 2u);
    // Exactly two reports, in this order: several calls were made on the full disk, yet the
    // shortage is told once, and so is the recovery.
    EXPECT_THAT(faults, ElementsAre(testing::AnyOf(Fault::DiskFull, Fault::CannotSave), Fault::SavingAgain));
}

TEST_F(LocalServices, TheBackendServesOnlyTheOwnerOfAValidToken) {
    LocalAccounts accounts("", Fail);
    LocalBackend backend(accounts);
    std::vector<std::string> errors;
    const auto note = [&errors](const BackendError& error) { errors.push_back(error.message); };

    // The errors are compared in the order of the requests. The third request succeeds and adds
    // none, and the fourth then fails because it names a player other than Ann, who is logged in
    // by then.
    backend.LogIn("guessed", {[](const std::string&) {}, note});
    backend.UpdatePlayerStatistics({{"score", 1}}, {[] {}, note});
    backend.LogIn(accounts.IssueToken(accounts.EnsureProfile("Ann").id), {[](const std::string&) {}, note});
    backend.UpdateUserData("someone else", {{"Diamond", "0"}}, {[] {}, note});
    backend.Poll();
    EXPECT_THAT(errors, ElementsAre("The access token is not valid", "Nobody is logged in",
                                    "Another player is logged in"));
}

}  // namespace
}  // namespace frostrow
