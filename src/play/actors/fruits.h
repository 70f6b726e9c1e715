#pragma once

#include "play/actors/fruit_base.h"

// The ten kinds of fruit of a local level.
namespace frostrow::Tundrel {

struct Banana final : ScoringFruit {
    Banana() : ScoringFruit(FruitKind::Banana) {}
};

struct Grapes final : ScoringFruit {
    Grapes() : ScoringFruit(FruitKind::Grapes) {}
};

struct Watermelon final : ScoringFruit {
    Watermelon() : ScoringFruit(FruitKind::Watermelon) {}
};

struct Hamimelon final : ScoringFruit {
    Hamimelon() : ScoringFruit(FruitKind::HamiMelon) {}
};

struct Orange final : ScoringFruit {
    Orange() : ScoringFruit(FruitKind::Orange) {}
};

// Goes straight on until it is stopped, then any free way. Ice that is laid on it holds it.
class MovingFruit : public ScoringFruit {
public:
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    // In cells a second.
    float speed = FruitRules::kWalkSpeed;

protected:
    using ScoringFruit::ScoringFruit;

    // Runs on a cell, before the next move is tried.
    virtual void PrepareMove() {}
    virtual std::string_view MovingAnimation() const { return "di_chuyen"; }

    int directionValue = kNoMove;

private:
    void FruitAutoMove();

    // The cell that it walks to.
    Vec2 poin;
};

struct Kiwi final : MovingFruit {
    Kiwi() : MovingFruit(FruitKind::Kiwi) {}
};

struct Pear final : MovingFruit {
    Pear() : MovingFruit(FruitKind::Pear) {}
};

struct Stawberry final : MovingFruit {
    Stawberry() : MovingFruit(FruitKind::Strawberry) {}
};

// Also hops over single blocked cells. In the air it can be neither collected nor frozen.
class PineApple final : public MovingFruit {
public:
    PineApple() : MovingFruit(FruitKind::Pineapple) {}

private:
    void Update() override;
    void PrepareMove() override;
    std::string_view MovingAnimation() const override { return airborne ? "bay" : "di_chuyen"; }

    bool airborne = false;
};

// Reappears elsewhere in its area every few seconds, until it is caught in ice.
class Cherry final : public ScoringFruit {
public:
    explicit Cherry(CellBounds area) : ScoringFruit(FruitKind::Cherry), area(area) {}

    void Start() override;

private:
    CellBounds area;
};

}  // namespace frostrow::Tundrel
