#pragma once

#include <string>
#include <vector>

#include "core/singleton.h"
#include "services/online/leaderboard_rows.h"

// The two leaderboard screens. Each loads whenever it is enabled.
namespace frostrow {

// The ten best total scores, and the player's own.
class LeaderboardManager final : public Component {
public:
    bool isFriendOnly = false;
    Ref<LeaderboardList> parentEntries;
    Ref<LeadboarDataItem> meEntry;
    // The first is shown while the player is logged on, the second while not.
    Ref<Object> leaderboardScrollView;
    Ref<Object> textRequestLogin;

    void LoadLeaderBoard();
    static void PostTotalScoreOnPlayFab(int value);

    void OnEnable() override;
    // Repeats the login of a player who was logged in, if it has not happened yet.
    void Start() override;

private:
    // Tells whether the player is logged on.
    bool ShowList();
    Sequence LoadWhenLoggedOn();
    void OnRanking(const Ranking& ranking);
    void OnOwnRank(const Ranking& ranking);
};

// A leaderboard with a tab for each of several statistics, and a login panel for a guest.
class FbLeaderboardMgr final : public SceneSingleton<FbLeaderboardMgr> {
public:
    std::vector<std::string> leaderboardNames;
    int maxResultsCount = 0;
    bool isFriend = false;
    Ref<LeaderboardList> leaderboardEntryParent;
    Ref<LeaderboardEntry> localPlayerEntry;
    Ref<Object> leaderBoardPanel;
    Ref<Object> loginPanel;
    Ref<Object> loadingObj;

    // An index without a name loads nothing.
    void OnPressTabLederboard(int index);
    void OnPressLoginButton();
    void LoginSuccess();
    void UpdateData(bool friends, const std::string& statistic);
    static void PostScore(int score, const std::string& statistic);

    void OnEnable() override;
    void OnDisable() override { StopSequences(); }

private:
    Sequence LoadWhenLoggedOn();
    void ShowPanels();
    void OnOwnRank(const Ranking& ranking);

    int leaderBoardIndex = 0;
    // Counts the loads, so that only the latest one's answers are shown.
    int loads = 0;
};

}  // namespace frostrow
