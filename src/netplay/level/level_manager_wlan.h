#pragma once

#include "engine/net/synced.h"
#include "netplay/level/level_manager_base.h"

namespace frostrow::WLanKorvel {

// The authority of a versus map: its countdown, both players' scores, and the end of the game.
class LevelManagerWLan final : public LevelManagerBase {
public:
    static constexpr std::string_view kClass = "WLanKorvel.LevelManagerWLan";

    LevelManagerWLan() : LevelManagerBase(kClass) {}

    // Throws outside a versus map.
    static LevelManagerWLan& Instance() { return SceneInstance<LevelManagerWLan>::Get(); }

    // Server: the fruit's score, and a bonus that shrinks with the time left.
    void addScore(int scoreFruit, int playerIndex) override;
    // Opens the revive page two seconds after a death, unless the time is up.
    void False() override;
    // Starts the end of the game on this device only.
    void Victory() override;
    void GoHome();
    // Server: one step of the countdown.
    void TimeCowdown();

    void Start() override;
    void Update() override;

    // What is left of the game, in seconds.
    Synced<float> timeGame{this, 0, &LevelManagerWLan::TimeGameCallback, IsSoundTime};

    Rpc<> RpcReturnRoom{this, kClass, "RpcReturnRoom", &LevelManagerWLan::OnReturnRoom};
    Rpc<> RpcClientGoHome{this, kClass, "RpcClientGoHome", &LevelManagerWLan::OnClientGoHome};
    Cmd<> CmdReturnRoom{this, kClass, "CmdReturnRoom", RpcReturnRoom, SentBy::AnyCopy};
    Cmd<> CmdClientGoHome{this, kClass, "CmdClientGoHome", RpcClientGoHome, SentBy::AnyCopy};

private:
    static bool IsSoundTime(float seconds);

    void CreditPlayer(PlayerScore& player, int amount) override;
    Sequence ShowVictory();
    Sequence ShowFalse();
    void ToastLevel();

    void TimeGameCallback(float timeOld, float timeNew);
    void OnReturnRoom();
    void OnClientGoHome();

    // The result page is on its way.
    bool showingVictory = false;
};

// "Map1" reads "Map 1".
std::string MapCaption(std::string_view sceneName);

}  // namespace frostrow::WLanKorvel
