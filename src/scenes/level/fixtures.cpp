/*
 * Places what a level holds besides its board: the path graph, the ice pool, the direction
 * changers, the fire spots and the pickups. BuildFixtures and BuildPickups walk the lists of the
 * level data and make one object for each entry, except for rewarded pickups that the caller does
 * not want. An object's part in the game comes from its layer, its trigger box and the components
 * added here.
 */
#include "scenes/level/fixtures.h"

#include "core/ui/content_mgr.h"
#include "engine/path/path_graph.h"
#include "meta/achievements/enemy_info.h"
#include "play/level/pickups.h"
#include "play/rules/ice_rows.h"
#include "play/rules/masks.h"
#include "scenes/level/bodies.h"

namespace frostrow {
namespace {

// In cells. The box reaches 0.25 from its centre and a hero's box 0.3, so along a row the two meet
// only once their centres are less than 0.55 apart, and never from the next cell.
constexpr Vec2 kTriggerBox{0.5f, 0.5f};

void AddChanger(const LevelData::Changer& changer) {
    Object& tile = AddFloorTile("tile/changer", changer.position);
    tile.layer = Layer::kChanger;
    // The direction is passed on only as the tile's rotation, since the component added below is
    // given no value of its own.
    tile.SetRotation(IteamChangerDirection::AngleOf(changer.direction));
    tile.Add<Collider>(kTriggerBox);
    tile.Add<IteamChangerDirection>();
}

void AddFireSpot(Vec2 cell) {
    Object& spot = Object::Create("FireSpot", cell);
    spot.layer = Layer::kFire;
    Rig& embers = spot.Add<Rig>("fire_spot");
    embers.sortingOrder = Order::kFloorTile;
    embers.Play("idle", Loop::Yes);
    spot.Add<Collider>(kTriggerBox);
    spot.Add<FireIteam>();
    spot.Add<AchevementEnemy>(Encounter::kFireSpot);
}

void AddVideoBadge(Object& pickup) {
    Object& badge = pickup.AddChild("Badge", {0.26f, -0.2f});
    badge.size = {0.46f, 0.46f};
    Image& picture = badge.Add<Image>("pickup/video_badge");
    // Sorts the badge by the pickup's position and not by its own, which is 0.2 cells lower. The
    // bias lies between a fruit's 0 and an enemy's 0.01.
    picture.sortAnchor = pickup;
    // In front of its pickup, and behind an enemy.
    picture.sortBias = 0.005f;
    picture.sortRow = SortRow::Farther;
}

void AddPickup(const LevelData::Pickup& placed, bool withRewarded) {
    using enum PickupKind;
    const bool rewarded = placed.kind == RewardedShield || placed.kind == RewardedSpeed;
    const bool shield = placed.kind == Shield || placed.kind == RewardedShield;
    // Leaves before anything is created, so an unwanted pickup has no object in the scene.
    if (rewarded && !withRewarded) return;

    const std::string look = placed.kind == Key ? "key" : shield ? "shield_item" : "speed_item";
    Object& pickup = Object::Create(look, placed.position);
    AddPickupBody(pickup, look);
    if (rewarded) {
        AddVideoBadge(pickup);
        pickup.Add<ColectIteamAd>(shield ? ColectIteamAd::TypeIteam::Shield
                                         : ColectIteamAd::TypeIteam::Speed);
    } else if (placed.kind == Key) {
        pickup.Add<ColectKey>();
    } else {
        // Only Shield and Speed get here, so false means speed.
        pickup.Add<CollectSkill>(shield);
    }
}

}  // namespace

void BuildFixtures(const LevelData& level) {
    Object& graph = Object::Create("PathGraph");
    graph.Add<PathGraph>(level.Bounds(), Mask::kSolid);
    graph.Add<UpdateA>();

    // FurnishIce gives every block a rig of this name, so it is loaded before the first block
    // needs it.
    Rig::Preload("ice");
    Object::Create("ContentMgr").Add<ContentMgr>().AddContent(Ice::kPoolItem, FurnishIce);

    for (const LevelData::Changer& changer : level.changers) AddChanger(changer);
    for (const Vec2 cell : level.fireSpots) AddFireSpot(cell);
}

void BuildPickups(const LevelData& level, bool withRewarded) {
    for (const LevelData::Pickup& pickup : level.pickups) AddPickup(pickup, withRewarded);
}

void AddPickupBody(Object& pickup, const std::string& rig) {
    pickup.layer = Layer::kPickup;
    // Behind an enemy that comes by, as fruit is.
    Rig& look = pickup.Add<Rig>(rig);
    look.sortRow = SortRow::Farther;
    look.Play("idle", Loop::Yes);
    pickup.Add<Collider>(kTriggerBox);
}

Object& AddFloorTile(const std::string& picture, Vec2 cell) {
    Object& tile = Object::Create(picture, cell);
    DressAsFloorTile(tile, picture);
    return tile;
}

void DressAsFloorTile(Object& tile, const std::string& picture) {
    tile.size = {1, 1};
    tile.Add<Image>(picture).sortingOrder = Order::kFloorTile;
}

}  // namespace frostrow
