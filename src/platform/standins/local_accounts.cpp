/*
 * Acts as an account service on a local database, with profiles, accounts, user data and rankings.
 * A profile from EnsureProfile gets a token from IssueToken, LogIn trades that for a player id,
 * and the remaining calls work with this id. Tokens are kept in memory only, so they end with the
 * object, while the rest lasts as long as the database.
 */
#include "platform/standins/local_accounts.h"

#include <random>
#include <utility>

#include <fmt/format.h>

namespace frostrow {
namespace {

// Positions count from 0 within each title and statistic, without gaps: the values 50, 40 and 40
// get 0, 1 and 2. Equal values go by rowid, the older row first. A player without an account is
// not ranked. A file that already has the view keeps it as it is, so editing the view here affects
// new files only.
constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS profiles (id TEXT PRIMARY KEY, name TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS accounts (player TEXT PRIMARY KEY, title TEXT NOT NULL, display_name TEXT);
    CREATE TABLE IF NOT EXISTS user_data (player TEXT, key TEXT, value TEXT NOT NULL, PRIMARY KEY (player, key));
    CREATE TABLE IF NOT EXISTS statistics (player TEXT, name TEXT, value INTEGER NOT NULL, PRIMARY KEY (player, name));
    CREATE VIEW IF NOT EXISTS ranks AS
        SELECT display_name, value, title, name, player,
               row_number() OVER (PARTITION BY title, name ORDER BY value DESC, statistics.rowid) - 1 AS position
        FROM statistics JOIN accounts USING (player);
)";

// FNV-1a, which unlike std::hash is the same in every build.
std::uint64_t Fingerprint(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325;
    // The bytes must be unsigned: a negative char would be sign-extended and change the upper bits
    // of the hash.
    for (const unsigned char byte : text) hash = (hash ^ byte) * 0x100000001b3;
    return hash;
}

// Anything may have written the file, so a cell of another type reads as empty.
std::string TextOf(const Database::Cell& cell) {
    // Null reads as empty too, as for a display name that was never set.
    const auto* text = std::get_if<std::string>(&cell);
    return text ? *text : "";
}

int NumberOf(const Database::Cell& cell) {
    const auto* number = std::get_if<std::int64_t>(&cell);
    return number && std::in_range<int>(*number) ? static_cast<int>(*number) : 0;
}

// Expects the columns name, position and value in this order, which both ranking queries have to
// keep.
Ranking RankingOf(const std::vector<Database::Row>& rows) {
    Ranking ranking;
    for (const Database::Row& row : rows)
        ranking.push_back({TextOf(row[0]), NumberOf(row[1]), NumberOf(row[2])});
    return ranking;
}

}  // namespace

// Without a path nothing is written to disk.
LocalAccounts::LocalAccounts(const std::filesystem::path& file, const ComplainOfData& complain)
    : database(file.empty() ? Database::InMemory(kSchema)
                            : Database::Open(file, kSchema, complain, Database::Access::Shared)) {}

std::vector<LocalAccounts::Profile> LocalAccounts::Profiles() {
    std::vector<Profile> profiles;
    for (const Database::Row& row : database.Run("SELECT id, name FROM profiles ORDER BY rowid")) {
        profiles.push_back({TextOf(row[0]), TextOf(row[1])});
    }
    return profiles;
}

LocalAccounts::Profile LocalAccounts::EnsureProfile(const std::string& name) {
    // The id follows from the name alone, so asking again gives the same profile and the insert
    // changes nothing. Another hash would cut existing files off from their ids.
    Profile profile{std::to_string(Fingerprint(name)), name};
    database.Run("INSERT OR IGNORE INTO profiles VALUES (?, ?)", {profile.id, profile.name});
    return profile;
}

std::optional<std::string> LocalAccounts::NameOf(const std::string& profileId) {
    const auto rows = database.Run("SELECT name FROM profiles WHERE id = ?", {profileId});
    return rows.empty() ? std::nullopt : std::optional(TextOf(rows[0][0]));
}

std::string LocalAccounts::IssueToken(const std::string& profileId) {
    std::random_device chance;
    // Padding keeps the token at 32 digits: 0x1f becomes 0000001f. Tokens issued earlier to the
    // same profile stay in the map.
    std::string token = fmt::format("{:08x}{:08x}{:08x}{:08x}", chance(), chance(), chance(), chance());
    profileByToken[token] = profileId;
    return token;
}

std::optional<std::string> LocalAccounts::LogIn(const std::string& titleId, const std::string& token) {
    const auto owner = profileByToken.find(token);
    if (owner == profileByToken.end()) return std::nullopt;
    // The title is part of the hash, so one profile is a different player in each title, and the
    // same player at each login to it.
    const std::string playerId = fmt::format("{:016X}", Fingerprint(titleId + '/' + owner->second));
    // An existing account is left alone, which keeps its display name.
    database.Run("INSERT OR IGNORE INTO accounts (player, title) VALUES (?, ?)", {playerId, titleId});
    return playerId;
}

void LocalAccounts::SetDisplayName(const std::string& playerId, const std::string& name) {
    database.Run("UPDATE accounts SET display_name = ? WHERE player = ?", {name, playerId});
}

void LocalAccounts::Write(const std::string& playerId, const UserData& data) {
    // All the keys are written or none. Stored keys that are not in `data` stay as they are.
    database.Transact([&] {
        for (const auto& [key, value] : data) {
            database.Run("INSERT OR REPLACE INTO user_data VALUES (?, ?, ?)", {playerId, key, value});
        }
    });
}

UserData LocalAccounts::Read(const std::string& playerId) {
    UserData data;
    for (const Database::Row& row :
         database.Run("SELECT key, value FROM user_data WHERE player = ?", {playerId})) {
        data[TextOf(row[0])] = TextOf(row[1]);
    }
    return data;
}

void LocalAccounts::SetStatistic(const std::string& playerId, const std::string& statistic, int value) {
    // The new value replaces the old one even when it is lower. Replacing also gives the row a new
    // rowid, which puts it behind others of equal value.
    database.Run("INSERT OR REPLACE INTO statistics VALUES (?, ?, ?)",
                 {playerId, statistic, std::int64_t{value}});
}

Ranking LocalAccounts::RankPage(const std::string& titleId, const Backend::Page& page) {
    // As positions have no gaps, the offset is the first position: a start of 10 with 5 results
    // gives 10 to 14.
    return RankingOf(database.Run(
        "SELECT display_name, position, value FROM ranks WHERE title = ? AND name = ? ORDER BY position "
        "LIMIT ? OFFSET ?",
        {titleId, page.statistic, std::int64_t{page.maxResults}, std::int64_t{page.startPosition}}));
}

Ranking LocalAccounts::RankPlayer(const std::string& titleId, const std::string& statistic,
                                  const std::string& playerId) {
    // The view numbers all players before this filter applies, so the position is the one in the
    // full ranking. Without such a statistic the result is empty.
    return RankingOf(database.Run(
        "SELECT display_name, position, value FROM ranks WHERE title = ? AND name = ? AND player = ?",
        {titleId, statistic, playerId}));
}

}  // namespace frostrow
