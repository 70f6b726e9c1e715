#pragma once

#include "core/data/star_record.h"
#include "engine/net/synced.h"
#include "engine/ui/label.h"
#include "netplay/level/level_manager_base.h"
#include "play/level/hud_rows.h"
#include "play/level/level_scene.h"
#include "services/analytics/orvo_analytic.h"

namespace frostrow::WLanKorvel {

// The authority of a campaign level, played alone or together: its score, its stars and its victory.
class LevelManagerOfLevel final : public LevelManagerBase {
public:
    static constexpr std::string_view kClass = "WLanKorvel.LevelManagerOfLevel";

    LevelManagerOfLevel() : LevelManagerBase(kClass) {}

    // Throws outside a campaign level.
    static LevelManagerOfLevel& Instance() { return SceneInstance<LevelManagerOfLevel>::Get(); }

    void addScore(int scoreFruit, int playerIndex) override;
    void OnLastFruitEaten() override;
    // Server: turns the score into coins, for every device.
    void SetCoin();

    // Marks a star as taken. An id other than 0, 1 or 2 marks nothing.
    void GetStar(int id);
    // Shows the stars taken in the HUD, if there is a new one.
    void ActicStar();
    // Where in the world the HUD's slot of the newest star lies.
    Vec2 GetPosionStar() const;
    // The stars of the win as this device knows them.
    int StarsWon() const { return (IsServer() ? stars : starsClient).Count(); }
    // Adds them to the wheel's counter, the first time that it is called.
    void CountStarsForWheel();

    void False() override { StartSequence(ShowFalse()); }
    void GoHome();
    void CloseRate();
    void ShowPageVictory();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void LateUpdate() override { scoreText->SetNumber(scorelevel); }

    // It only sets the score bonus: a campaign level never counts it down.
    Synced<float> timeGame{this, 0, &LevelManagerOfLevel::TimeGameCallback, IsSoundTime};
    Synced<int> scorelevel{this};
    Synced<int> cointColect{this, 0, nullptr, IsSoundCoins};

    Rpc<int> RpcGetStar{this, kClass, "RpcGetStar", &LevelManagerOfLevel::OnGetStar, IsStarId};
    Rpc<> RpcVictory{this, kClass, "RpcVictory", &LevelManagerOfLevel::OnVictory};

    Ref<Label> scoreText;
    Ref<StarCountUI> starCountUI;
    StarRecord stars;
    // The host's, as it sent them at the victory.
    StarRecord starsClient;

private:
    static bool IsSoundTime(float seconds);
    static bool IsSoundCoins(int coins);
    static bool AreStarFlags(int star1, int star2, int star3);

    void CreditPlayer(PlayerScore& player, int amount) override;
    void Victory() override;
    void SaveStars();
    Sequence ShowVictory();
    void ShowChestOrContinue();
    Sequence ShowFalse();
    void ToastLevel();

    void TimeGameCallback(float timeOld, float timeNew);
    void OnGetStar(int id);
    void OnSetStarClient(int star1, int star2, int star3);
    void OnSetCoin(int coin);
    void OnVictory();

    Rpc<int, int, int> RpcSetStarClient{this, kClass, "RpcSetStarClient",
                                        &LevelManagerOfLevel::OnSetStarClient, AreStarFlags};
    Rpc<int> RpcSetCoin{this, kClass, "RpcSetCoin", &LevelManagerOfLevel::OnSetCoin, IsSoundCoins};

    Details details;
    // A star was taken that the HUD does not show yet.
    bool checkStar = false;
    bool ended = false;
    bool coinsHandedOver = false;
    bool starsCounted = false;
};

}  // namespace frostrow::WLanKorvel
