#pragma once

#include <vector>

#include "engine/net/remote.h"
#include "play/rules/enemy/enemy_core.h"

namespace frostrow::WLanKorvel {

class CharacterMovementWLan;

// The base of a networked level's enemies. The server's copy decides everything; the others show the
// animations that it sends, where a NetworkTransform puts them.
class EnemyBaseWLan : public NetworkBehaviour, public EnemyCore {
public:
    static constexpr std::string_view kClass = "WLanKorvel.EnemyBaseWLan";

    // Server: on every copy.
    void SetAnimation(const std::string& name, Loop loop, float time) override;

    Rpc<std::string, bool, float> RpcSetAnimation{this, kClass, "RpcSetAnimation",
                                                  &EnemyBaseWLan::OnSetAnimation, &EnemyBaseWLan::CanShow};
    // No device owns an enemy.
    Cmd<std::string, bool, float> CmdSetAnimation{this, kClass, "CmdSetAnimation", RpcSetAnimation,
                                                  SentBy::AnyCopy};
    // Moves the marker of the copies that have one.
    Rpc<float, float> RpcChangePoint{this, kClass, "RpcChangePoint", &EnemyBaseWLan::OnChangePoint,
                                     InPlayArea};
    Rpc<float, float> RpcChangeTransform{this, kClass, "RpcChangeTransform",
                                         &EnemyBaseWLan::OnChangeTransform, InPlayArea};

protected:
    using Player = Ref<CharacterMovementWLan>;
    // How far a player is, by the offset to it.
    using Measure = float (*)(Vec2);

    EnemyBaseWLan() : EnemyCore(this) {}

    void Awake() override;
    // Only a solo game's enemies return to their starts at a revive.
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override { ClearIceAfterRevive(other); }
    void PlayerRevive() override;
    // An event of the playing animation, on every copy.
    virtual void EventSkeletonStart(const std::string& /*name*/) {}

    // Server: tells every copy where the marker is.
    void SendMarker();
    // Scans the path graph unless `isScan` says that this has been done.
    void ScanOnce();

    // The players of the scene, looked up anew while one is missing.
    const std::vector<Player>& Players();
    // The nearest that is alive and has not left, or null. Of two as near, the first.
    Object* NearestLivePlayer(Measure measure = [](Vec2 offset) { return offset.Length(); });
    // The same; when there is none, the enemy gives up the search for a while.
    Object* NearestLivePlayerOrWander();
    // That player's position, or a random point for none.
    Vec2 PositionOrRandom(const Object* player) const;
    Vec2 PreyPosition() override { return PositionOrRandom(NearestLivePlayer()); }

    bool isScan = false;

private:
    bool CheckNumberPlayer() const;
    bool CanShow(const std::string& name, bool loop, float time) const;
    void OnSetAnimation(const std::string& name, bool loop, float time);
    void OnChangePoint(float x, float y);
    void OnChangeTransform(float x, float y) { SetPosition({x, y}); }

    std::vector<Player> playerList;
};

}  // namespace frostrow::WLanKorvel
