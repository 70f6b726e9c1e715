#pragma once

#include "engine/ports/answers.h"
#include "engine/ports/backend.h"
#include "platform/standins/local_accounts.h"

namespace frostrow {

// Stands in for the game's backend, on the local accounts.
class LocalBackend final : public Backend {
public:
    explicit LocalBackend(LocalAccounts& accounts) : accounts(accounts) {}

    void SetTitleId(std::string id) override { titleId = std::move(id); }
    void LogIn(const std::string& accessToken, Reply<std::string> reply) override;
    void UpdateUserTitleDisplayName(const std::string& name, Reply<> reply) override;
    void UpdateUserData(const std::string& playerId, const UserData& data, Reply<> reply) override;
    void GetUserData(const std::string& playerId, Reply<UserData> reply) override;
    void UpdatePlayerStatistics(const std::vector<StatisticUpdate>& updates, Reply<> reply) override;
    void GetLeaderboard(const Page& page, Reply<Ranking> reply) override;
    // Every other local profile counts as a friend.
    void GetFriendLeaderboard(const Page& page, Reply<Ranking> reply) override {
        GetLeaderboard(page, reply);
    }
    void GetLeaderboardAroundPlayer(const std::string& statistic, Reply<Ranking> reply) override;
    void Poll() override { answers.Deliver(); }

private:
    // Does the work at once, and answers with its result or its failure in the next frame.
    template <class Work, class... Result>
    void Answer(Reply<Result...> reply, Work work);
    // These two throw unless a player, or that player, is logged in.
    const std::string& Player() const;
    const std::string& Player(const std::string& claimedId) const;

    LocalAccounts& accounts;
    std::string titleId;
    std::optional<std::string> player;
    Answers answers;
};

}  // namespace frostrow
