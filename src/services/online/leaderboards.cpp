/*
 * Drives two leaderboard screens, each of which sends two requests per load: one for the top of a
 * statistic and one for the player's own rank. The answers come back separately through bound
 * callbacks, which fill a LeaderboardList and a single row for the player. Loading waits for the
 * backend login, either by a check on enabling or by a sequence that waits for it.
 * FbLeaderboardMgr also numbers its loads, since the tab can change while answers are outstanding.
 */
#include "services/online/leaderboards.h"

#include "core/data/game_config.h"
#include "core/data/game_data.h"
#include "services/online/account_manager.h"
#include "services/online/login_manager.h"

namespace frostrow {
namespace {

constexpr int kTopCount = 10;
constexpr int kSmallPicture = 73;
constexpr int kLargePicture = 100;

FacebookAndPlayFabManager& Account() { return FacebookAndPlayFabManager::Instance(); }

}  // namespace

void LeaderboardManager::OnEnable() {
    if (ShowList()) LoadLeaderBoard();
}

void LeaderboardManager::Start() {
    Log::Debug("ok start 1:{}", GameData::IsLoggedOnPlayFab());
    if (GameData::IsLoggedOnPlayFab() != 1) return;
    Log::Debug("ok login1");
    // The marker can be 1 before this run has a social session, and then the login has to be
    // repeated.
    if (Account().IsLoggedOnFacebook()) return;
    FacebookManager::Instance().LoginWithFacebook();
    StartSequence(LoadWhenLoggedOn());
}

Sequence LeaderboardManager::LoadWhenLoggedOn() {
    co_await Until(FacebookAndPlayFabManager::IsLoggedOnPlayFab);
    LoadLeaderBoard();
}

void LeaderboardManager::LoadLeaderBoard() {
    ShowList();
    parentEntries->Clear();
    Account().GetLeaderboard({Constants::LeaderboardName, kTopCount}, isFriendOnly,
                             Bind([this](const Ranking& ranking) { OnRanking(ranking); }));
    Account().GetRankPlayer(Constants::LeaderboardName,
                            Bind([this](const Ranking& ranking) { OnOwnRank(ranking); }));
}

void LeaderboardManager::PostTotalScoreOnPlayFab(int value) {
    Account().UpdateStat(Constants::LeaderboardName, value);
}

bool LeaderboardManager::ShowList() {
    const bool loggedOn = Account().IsLoggedOnFacebook() && Account().IsLoggedOnPlayFab();
    leaderboardScrollView->SetActive(loggedOn);
    textRequestLogin->SetActive(!loggedOn);
    return loggedOn;
}

void LeaderboardManager::OnRanking(const Ranking& ranking) {
    parentEntries->Show(ranking, kSmallPicture);
    // With nobody ranked, the player's row gets score 0 and the plain number 0, as position 0 has
    // no medal. OnOwnRank decides whether that row is visible.
    if (!ranking.empty()) return;
    meEntry->SetUserScore(0);
    meEntry->SetUserPosition(0);
    meEntry->FetchProfile("me", kSmallPicture);
}

void LeaderboardManager::OnOwnRank(const Ranking& ranking) {
    Log::Debug("loader{}", ranking.empty() ? 2 : 1);
    meEntry->Owner().SetActive(!ranking.empty());
    if (ranking.empty()) return;
    meEntry->SetStanding(ranking.front());
    meEntry->FetchProfile("me", kSmallPicture);
}

void FbLeaderboardMgr::OnEnable() {
    Log::Debug("leader board enable");
    FacebookManager::Subscribe(*this, &FacebookManager::Callbacks::LoginFailedCallBack, [this] {
        // The earlier wait is stopped first; otherwise two sequences would both load once the
        // backend logs on.
        StopSequences();
        StartSequence(LoadWhenLoggedOn());
    });
    StartSequence(LoadWhenLoggedOn());
}

void FbLeaderboardMgr::OnPressTabLederboard(int index) {
    // Kept even when the index has no name, because LoadWhenLoggedOn opens this tab after the
    // wait.
    leaderBoardIndex = index;
    if (index >= 0 && index < std::ssize(leaderboardNames)) UpdateData(isFriend, leaderboardNames[index]);
}

void FbLeaderboardMgr::OnPressLoginButton() { FacebookManager::Instance().LoginWithFacebook(); }

void FbLeaderboardMgr::LoginSuccess() {
    Log::Debug("leadboadrd success");
    leaderBoardIndex = 0;
    StartSequence(LoadWhenLoggedOn());
}

void FbLeaderboardMgr::UpdateData(bool friends, const std::string& statistic) {
    loadingObj->SetActive(true);
    leaderboardEntryParent->Clear();
    localPlayerEntry->Owner().SetActive(false);
    Log::Debug("{}", statistic);

    // Each callback carries the number of its own load. If tab 0 starts load 1 and tab 1 then
    // starts load 2, a late answer to load 1 finds loads at 2 and is dropped, so it cannot
    // overwrite the newer tab.
    const int load = ++loads;
    Account().GetLeaderboard({statistic, maxResultsCount}, friends,
                             Bind([this, load](const Ranking& ranking) {
                                 Log::Debug("{}", ranking.size());
                                 if (load == loads) leaderboardEntryParent->Show(ranking, kLargePicture);
                             }));
    Account().GetRankPlayer(statistic, Bind([this, load](const Ranking& ranking) {
                                if (load == loads) OnOwnRank(ranking);
                            }));
}

void FbLeaderboardMgr::PostScore(int score, const std::string& statistic) {
    Account().UpdateStat(statistic, score);
}

Sequence FbLeaderboardMgr::LoadWhenLoggedOn() {
    // Before the wait, a guest gets the login panel; the second call swaps it for the leaderboard.
    ShowPanels();
    co_await Until(FacebookAndPlayFabManager::IsLoggedOnPlayFab);
    OnPressTabLederboard(leaderBoardIndex);
    ShowPanels();
}

void FbLeaderboardMgr::ShowPanels() {
    leaderBoardPanel->SetActive(Account().IsLoggedOnPlayFab());
    loginPanel->SetActive(!Account().IsLoggedOnPlayFab());
}

void FbLeaderboardMgr::OnOwnRank(const Ranking& ranking) {
    // This answer, not the list's, takes the loading sign away. With an empty ranking the player's
    // row stays hidden, as UpdateData left it.
    loadingObj->SetActive(false);
    if (ranking.empty()) return;
    Log::Debug("score player rank:{}", ranking.front().statValue);
    localPlayerEntry->Owner().SetActive(true);
    localPlayerEntry->SetStanding(ranking.front());
    // Name and picture come from what the account manager already holds, without a request; an
    // empty one leaves the row's old content.
    localPlayerEntry->SetUserName(Account().FacebookUserName());
    localPlayerEntry->SetUserPictureSprite(Account().FacebookUserPictureSprite());
}

}  // namespace frostrow
