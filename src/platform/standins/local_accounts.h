#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/ports/backend.h"
#include "platform/sqlite.h"

namespace frostrow {

// What the servers of the social network and of the backend would hold, in one SQLite file that several
// running games may share. Whatever fails throws SqliteError.
class LocalAccounts final {
public:
    struct Profile {
        std::string id;
        std::string name;
    };

    // With an empty path it lies in memory.
    LocalAccounts(const std::filesystem::path& file, const ComplainOfData& complain);

    // Oldest first.
    std::vector<Profile> Profiles();
    // Makes the profile if it is new. A name always gives the same id.
    Profile EnsureProfile(const std::string& name);
    std::optional<std::string> NameOf(const std::string& profileId);

    // A token is random, is never written down, and so ends with the process.
    std::string IssueToken(const std::string& profileId);
    // Gives the player id of the token's owner in that title, whose account is made on first use.
    std::optional<std::string> LogIn(const std::string& titleId, const std::string& token);

    void SetDisplayName(const std::string& playerId, const std::string& name);
    void Write(const std::string& playerId, const UserData& data);
    UserData Read(const std::string& playerId);

    void SetStatistic(const std::string& playerId, const std::string& statistic, int value);
    // Of equal values, the one that was posted first ranks higher.
    Ranking RankPage(const std::string& titleId, const Backend::Page& page);
    Ranking RankPlayer(const std::string& titleId, const std::string& statistic, const std::string& playerId);

private:
    Database database;
    std::map<std::string, std::string> profileByToken;
};

}  // namespace frostrow
