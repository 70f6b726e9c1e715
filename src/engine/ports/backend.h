#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/ports/port.h"

namespace frostrow {

struct BackendError {
    std::string message;
    std::map<std::string, std::vector<std::string>> details;
};

struct RankedPlayer {
    std::string displayName;
    // Counted from 0.
    int position = 0;
    int statValue = 0;
};

// Best first.
using Ranking = std::vector<RankedPlayer>;

using UserData = std::map<std::string, std::string>;

// The game's accounts on a server. All requests but LogIn act for the player who logged in last. Each
// calls one of its two callbacks in a later frame, or none when the server stays silent.
class Backend : public Port {
public:
    template <class... Result>
    struct Reply {
        std::function<void(const Result&...)> done;
        std::function<void(const BackendError&)> failed;
    };

    struct StatisticUpdate {
        std::string name;
        int value = 0;
    };

    struct Page {
        std::string statistic;
        int maxResults = 0;
        int startPosition = 0;
    };

    virtual void SetTitleId(std::string titleId) = 0;
    // Takes the social network's access token, makes the account on first use, and gives the player id.
    virtual void LogIn(const std::string& accessToken, Reply<std::string> reply) = 0;
    virtual void UpdateUserTitleDisplayName(const std::string& name, Reply<> reply) = 0;

    // These two are refused for any other player. An update leaves the keys that it does not name alone.
    virtual void UpdateUserData(const std::string& playerId, const UserData& data, Reply<> reply) = 0;
    virtual void GetUserData(const std::string& playerId, Reply<UserData> reply) = 0;

    virtual void UpdatePlayerStatistics(const std::vector<StatisticUpdate>& updates, Reply<> reply) = 0;
    virtual void GetLeaderboard(const Page& page, Reply<Ranking> reply) = 0;
    // The player and the player's friends on the social network.
    virtual void GetFriendLeaderboard(const Page& page, Reply<Ranking> reply) = 0;
    // The player's own entry, or none before a value was posted.
    virtual void GetLeaderboardAroundPlayer(const std::string& statistic, Reply<Ranking> reply) = 0;
};

}  // namespace frostrow
