#pragma once

#include <string>

#include "engine/anim/rig.h"
#include "engine/net/remote.h"
#include "engine/net/synced.h"
#include "engine/physics/collider.h"
#include "netplay/level/level_manager_base.h"
#include "play/rules/level_data.h"

namespace frostrow::WLanKorvel {

// A fruit of a networked level; by itself, one that stands still. Every copy answers a touch with sound and
// animation, but only the server's collects the fruit.
class FruitBaseWLan : public NetworkBehaviour {
    static constexpr std::string_view kClass = "WLanKorvel.FruitBaseWLan";

public:
    // Server: collections that score nothing. The first counts against a FruitManagerWLan.
    void CollectFruit();
    void CollectFruitMaze();

    const FruitKind kind;
    Ref<Rig> skelectionAnimation;
    Ref<Collider> collider;
    // Each copy also sets it from its own contacts.
    Synced<bool> isInIce{this};

protected:
    explicit FruitBaseWLan(FruitKind kind) : kind(kind) {}

    void Start() final;
    void OnTriggerEnter(Collider& other) override;

    // The first animations, and whatever else the kind begins with.
    virtual void Appear();
    virtual void OnSetAnimation(const std::string& name, bool loop, float time);
    // On this copy alone, and half as fast again as an animation that comes by call.
    void SetAnimation(std::string_view name, Loop loop);
    bool IsEaten() const { return !available; }
    bool TouchesIce() const;

    Rpc<std::string, bool, float> RpcSetAnimation{
        this, kClass, "RpcSetAnimation", &FruitBaseWLan::OnSetAnimation, &FruitBaseWLan::IsSoundAnimation};
    Rpc<float, float> RpcChangePoint{this, kClass, "RpcChangePoint", &FruitBaseWLan::OnChangePoint,
                                     IsMazeCell};

    // The centre of the cell that a moving kind walks to.
    Vec2 poin;

private:
    void OnStartClient() override { poin = Position(); }
    bool IsSoundAnimation(const std::string& name, bool loop, float time) const;
    void OnChangePoint(float x, float y) { poin = {x, y}; }

    void CollectFruit1(const Collider& player);
    void Withdraw();
    void AchievementFruit();
    void ComeBack();

    bool available = true;
    bool achievementsFed = false;
};

}  // namespace frostrow::WLanKorvel
