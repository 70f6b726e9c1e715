#pragma once

#include "netplay/actors/fruit_base_wlan.h"
#include "play/rules/fruit_rules.h"

namespace frostrow::WLanKorvel {

class BananaWLan final : public FruitBaseWLan {
public:
    BananaWLan() : FruitBaseWLan(FruitKind::Banana) {}
};

class GrapesWLan final : public FruitBaseWLan {
public:
    GrapesWLan() : FruitBaseWLan(FruitKind::Grapes) {}
};

class HamiMelonWLan final : public FruitBaseWLan {
public:
    HamiMelonWLan() : FruitBaseWLan(FruitKind::HamiMelon) {}
};

class OrangeWLan final : public FruitBaseWLan {
public:
    OrangeWLan() : FruitBaseWLan(FruitKind::Orange) {}
};

class WatermelonWLan final : public FruitBaseWLan {
public:
    WatermelonWLan() : FruitBaseWLan(FruitKind::Watermelon) {}
};

// A fruit that moves from cell to cell as the server says, and stays put inside ice.
class MovingFruitWLan : public FruitBaseWLan {
public:
    void Update() final;

protected:
    static constexpr const char* kWalking = "di_chuyen";

    using FruitBaseWLan::FruitBaseWLan;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    // Server: the fruit stands on its move point.
    virtual void FruitAutoMove();
    // Keeps the walking animation going, frame by frame.
    virtual void ShowMoving() { SetAnimation(kWalking, Loop::Yes); }

    // In cells a second.
    float speed = FruitRules::kWalkSpeed;
    // The move that it keeps making until that is blocked; see grid.h.
    int directionValue = 0;

private:
    void Appear() final;
};

class KiwiWLan final : public MovingFruitWLan {
public:
    KiwiWLan() : MovingFruitWLan(FruitKind::Kiwi) {}
};

class PearWLan final : public MovingFruitWLan {
public:
    PearWLan() : MovingFruitWLan(FruitKind::Pear) {}
};

class StrawberryWLan final : public MovingFruitWLan {
public:
    StrawberryWLan() : MovingFruitWLan(FruitKind::Strawberry) {}
};

// Also hops over a single blocked cell, and cannot be touched in the air.
class PineAppleWLan final : public MovingFruitWLan {
public:
    PineAppleWLan() : MovingFruitWLan(FruitKind::Pineapple) {}

private:
    void FruitAutoMove() override;
    void ShowMoving() override;
    void OnSetAnimation(const std::string& name, bool loop, float time) override;
    void SetFlying(bool value);

    bool flying = false;
};

// Teleports every few seconds, until it is once found frozen.
class CherryWLan final : public FruitBaseWLan {
public:
    CherryWLan() : FruitBaseWLan(FruitKind::Cherry) {}

    // Where it may reappear. Only the server's copy knows.
    CellBounds bounds;

private:
    void Appear() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void Play(const std::string& animation);
    void Reappear(Vec2 cell);
    void OnChangeTransform(float x, float y);

    Rpc<float, float> RpcChangeTransform{this, "WLanKorvel.CherryWLan", "RpcChangeTransform",
                                         &CherryWLan::OnChangeTransform, IsMazeCell};
};

}  // namespace frostrow::WLanKorvel
