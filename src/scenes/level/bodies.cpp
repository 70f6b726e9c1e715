#include "scenes/level/bodies.h"

#include "core/data/game_config.h"
#include "play/level/power_ups.h"
#include "play/rules/fruit_rules.h"
#include "play/rules/layers.h"

namespace frostrow {
namespace {

// In cells. Small enough that a near miss is a miss, and that neighbours never touch.
constexpr Vec2 kHeroBox{0.6f, 0.6f};
constexpr Vec2 kFruitBox{0.5f, 0.5f};
constexpr Vec2 kIceBox{0.8f, 0.8f};

// What is in front of what on one cell; a fruit has 0.
constexpr float kHeroBias = 0.02f;
constexpr float kShieldBias = 0.03f;
constexpr float kIceBias = 0.05f;
constexpr float kFrostBias = 0.06f;

constexpr std::array<std::uint32_t, GameConfig::NumberSkin> kTrailColours{
    0xff8fb3, 0x7ed07a, 0xf0525f, 0xb07a52, 0xffd34d, 0xf5b83d,
    0x9a6be0, 0x4fb3e8, 0xf08a3c, 0x2f63c8, 0x5fe6c8};

template <class T>
T& StandOn(T& visual, Object& cell, float bias) {
    visual.sortAnchor = cell;
    visual.sortBias = bias;
    return visual;
}

Rig& AddRigOf(Object& actor, const std::string& name, float bias) {
    return StandOn(actor.AddChild(name).Add<Rig>(name), actor, bias);
}

Object& AddIceStill(Object& block, const std::string& picture, float bias) {
    Object& still = block.AddChild(picture, {0, 0.125f});
    still.size = {1, 1.25f};
    StandOn(still.Add<Image>(picture), block, bias);
    return still;
}

}  // namespace

HeroBody AddHeroBody(Object& hero) {
    hero.tag = Tag::kPlayer;
    hero.layer = Layer::kPlayer;
    Rig& rig = AddRigOf(hero, "hero", kHeroBias);
    rig.Play("idle_xuong", Loop::Yes);

    Rig& bubble = AddRigOf(hero, "shield", kShieldBias);
    bubble.Owner().SetActive(false);
    bubble.Owner().Add<AnimationShield>().skeleton = bubble;
    auto& beat = hero.Add<DeathBeat>();
    beat.body = rig;
    return {rig, hero.Add<Collider>(kHeroBox, Collider::Kind::Solid), bubble.Owner(),
            hero.AddChild("MovePoint"), beat};
}

LineRendererModify& AddHeroTrail(Object& hero) {
    constexpr Color kUnseen{1, 1, 1, 0};
    Object& feet = hero.AddChild("Trail", {0, -0.25f});
    Trail& trail = feet.Add<Trail>();
    trail.gradient = {kUnseen, kUnseen};
    trail.sortingOrder = Order::kFloorTile + 1;

    auto& colours = feet.Add<LineRendererModify>();
    for (const std::uint32_t rgb : kTrailColours) {
        colours.gradients.push_back({Color::Hex(rgb, 0.8f), Color::Hex(rgb, 0)});
    }
    return colours;
}

FruitBody AddFruitBody(Object& fruit, FruitKind kind) {
    fruit.layer = Layer::kFruit;
    const std::string name(NameOf(kind));
    // A hopper's rig is moved between two fixed heights, the lower of which must be the cell's centre.
    const Vec2 ground{0, FruitRules::GaitOf(kind) == FruitRules::Gait::Hops ? FruitRules::kGroundHeight : 0};
    Rig& rig = fruit.AddChild("Holder", -ground).AddChild(name, ground).Add<Rig>(name);
    // So that an enemy beside it, or coming by, is never hidden.
    rig.sortRow = SortRow::Farther;
    return {StandOn(rig, fruit, 0), fruit.Add<Collider>(kFruitBox)};
}

void FurnishIce(Object& block) {
    block.name = Ice::kPoolItem;
    block.tag = Tag::kIce;
    block.layer = Layer::kIce;
    Ice& ice = block.Add<Ice>();
    ice.colider = block.Add<Collider>(kIceBox);
    ice.skelectionAnimation = AddRigOf(block, "ice", kIceBias);
    ice.sprite = AddIceStill(block, "ice/block", kIceBias);
    ice.inIce = AddIceStill(block, "ice/in_ice", kFrostBias);
}

}  // namespace frostrow
