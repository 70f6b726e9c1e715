#pragma once

#include <string_view>
#include <vector>

#include "engine/net/remote.h"
#include "netplay/level/scene_instance.h"
#include "play/level/networked_level.h"
#include "play/rules/direction.h"

namespace frostrow {
class Button;
class IceRows;
}  // namespace frostrow

namespace frostrow::WLanKorvel {

class CharacterMovementWLan;
class PlayerScore;

// What the managers of campaign levels and of versus maps have in common. A networked level holds exactly
// one of them.
class LevelManagerBase : public NetworkBehaviour, public NetworkedLevel {
    // The derived class's full name: the calls below travel under it.
    const std::string_view className;

public:
    // Throws outside a networked level, where Existing gives null.
    static LevelManagerBase& Current() { return SceneInstance<LevelManagerBase>::Get(); }
    static LevelManagerBase* Existing() { return SceneInstance<LevelManagerBase>::Existing(); }

    // Server: credits a fruit, with its time bonus, to that player.
    virtual void addScore(int scoreFruit, int playerIndex) = 0;
    // Server: ends the game on every device.
    void SetCheckEndFruit();
    // Server: the last wave is gone.
    virtual void OnLastFruitEaten() { SetCheckEndFruit(); }

    // This device's player has died: the revive page follows.
    virtual void False() = 0;
    void Revive();

    void Achievement(int id, int value);
    // The room button is the host's, unless checkViewBtn offers it to both.
    static void SetButtonPause(Button& btnReturnRoom, bool checkViewBtn);
    // Back to the room, with the same level or map chosen.
    void GoRoom();
    // Server: wipes the screen and takes both devices to the room, however many of them ask.
    void LeaveForRoom();
    // Refreshes playerList.
    void GetPlayer();

    void Awake() override;
    void OnEnable() override;

    Rpc<int, int> RpcaddScore1{this, className, "RpcaddScore1", &LevelManagerBase::OnAddScore, IsSoundScore};
    // Each device builds or breaks the row from that cell by itself.
    Rpc<float, float, DirectionIce> RpcCreateIce{this, className, "RpcCreateIce",
                                                 &LevelManagerBase::OnCreateIce, IsRowStart};
    Rpc<float, float, DirectionIce> RpcDestroyIce{this, className, "RpcDestroyIce",
                                                  &LevelManagerBase::OnDestroyIce, IsRowStart};
    Rpc<> RpcSetCheckEndFruit{this, className, "RpcSetCheckEndFruit", &LevelManagerBase::Victory};

    Ref<IceRows> rows;
    std::vector<Ref<CharacterMovementWLan>> playerList;
    bool isVictory = false;

protected:
    explicit LevelManagerBase(std::string_view className) : className(className) {}

    // The end of the game, on every device.
    virtual void Victory() = 0;
    virtual void CreditPlayer(PlayerScore& player, int amount) = 0;

private:
    static bool IsSoundScore(int amount, int playerIndex);
    static bool IsRowStart(float x, float y, DirectionIce direction);

    void OnAddScore(int amount, int playerIndex);
    void OnCreateIce(float x, float y, DirectionIce direction);
    void OnDestroyIce(float x, float y, DirectionIce direction);

    bool leavingForRoom = false;
};

// Ready-made checks for what a peer sends: the centre of a cell of the maze, and the id of a star.
bool IsMazeCell(float x, float y);
bool IsStarId(int id);

// Wipes the screen, ends the session and opens the wipe on the home screen, whose star flight waits for that.
void LeaveForHome();

}  // namespace frostrow::WLanKorvel
