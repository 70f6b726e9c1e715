/*
 * Serves the game's backend calls from the local accounts. Each request does its work within the
 * call and queues only the reply, which Poll delivers. LogIn sets the player, later work looks it
 * up through Player(), and Answer turns an exception from there into a failed reply.
 */
#include "platform/standins/local_backend.h"

namespace frostrow {

// `work` may capture the caller's arguments by reference because it has run before this returns;
// its result is bound into the queued reply by value. Work without a result needs its own branch,
// since a void call cannot be an argument.
template <class Work, class... Result>
void LocalBackend::Answer(Reply<Result...> reply, Work work) {
    try {
        if constexpr (sizeof...(Result) == 0) {
            work();
            answers.Later(reply.done);
        } else {
            answers.Later(std::bind_front(reply.done, work()));
        }
    } catch (const std::runtime_error& failure) {
        answers.Later(std::bind_front(reply.failed, BackendError{failure.what()}));
    }
}

void LocalBackend::LogIn(const std::string& accessToken, Reply<std::string> reply) {
    // Cleared first, so a failed login leaves nobody logged in rather than the previous player.
    player.reset();
    Answer(reply, [&] {
        player = accounts.LogIn(titleId, accessToken);
        if (!player) throw std::runtime_error("The access token is not valid");
        return *player;
    });
}

void LocalBackend::UpdateUserTitleDisplayName(const std::string& name, Reply<> reply) {
    Answer(reply, [&] { accounts.SetDisplayName(Player(), name); });
}

void LocalBackend::UpdateUserData(const std::string& playerId, const UserData& data, Reply<> reply) {
    Answer(reply, [&] { accounts.Write(Player(playerId), data); });
}

void LocalBackend::GetUserData(const std::string& playerId, Reply<UserData> reply) {
    Answer(reply, [&] { return accounts.Read(Player(playerId)); });
}

void LocalBackend::UpdatePlayerStatistics(const std::vector<StatisticUpdate>& updates, Reply<> reply) {
    Answer(reply, [&] {
        for (const auto& [name, value] : updates) accounts.SetStatistic(Player(), name, value);
    });
}

void LocalBackend::GetLeaderboard(const Page& page, Reply<Ranking> reply) {
    Answer(reply, [&] {
        // Called only to throw when nobody is logged in.
        Player();
        return accounts.RankPage(titleId, page);
    });
}

void LocalBackend::GetLeaderboardAroundPlayer(const std::string& statistic, Reply<Ranking> reply) {
    Answer(reply, [&] { return accounts.RankPlayer(titleId, statistic, Player()); });
}

const std::string& LocalBackend::Player() const {
    if (!player) throw std::runtime_error("Nobody is logged in");
    return *player;
}

const std::string& LocalBackend::Player(const std::string& claimedId) const {
    if (claimedId != Player()) throw std::runtime_error("Another player is logged in");
    return *player;
}

}  // namespace frostrow
