/*
 * Turns a level's data into a networked maze, in two halves that are joined by names.
 * AddNetworkedResources registers, under a name, a function that furnishes a bare object as a
 * player, fruit, star, ice block or enemy. BuildNetworkedMaze builds the fixed parts and the
 * spawners, which hold those names and the cells to use. LoadLevelOrGoHome comes before the
 * building and supplies the data, or nothing if the file cannot be loaded.
 */
#include "scenes/level/networked_maze.h"

#include "core/data/game_data.h"
#include "engine/net/network_transform.h"
#include "engine/ports/assets.h"
#include "engine/ports/faults.h"
#include "netplay/actors/character_movement_wlan.h"
#include "netplay/actors/fruits_wlan.h"
#include "netplay/actors/star_collect.h"
#include "netplay/level/player_score.h"
#include "netplay/spawn/spaw_fruit.h"
#include "netplay/spawn/spawners.h"
#include "play/rules/ice_rows.h"
#include "play/rules/level_file.h"
#include "scenes/level/board.h"
#include "scenes/level/bodies.h"
#include "scenes/level/fixtures.h"
#include "scenes/level/level_camera.h"
#include "scenes/level/networked_enemies.h"
#include "scenes/session/session_manager.h"

namespace frostrow {

using namespace WLanKorvel;

namespace {

// Used both to register the templates and to set up the spawners, so that the names cannot drift
// apart.
constexpr const char* kStarResource = "Star";
constexpr const char* kIceResource = "IceWLan";

void FurnishPlayer(Object& object) {
    const HeroBody body = AddHeroBody(object);
    auto& character = object.Add<CharacterMovementWLan>();
    character.skelectionAnimation = body.rig;
    character.collider = body.collider;
    character.shield = body.shield;
    character.movePoint = body.movePoint;
    character.deathBeat = body.deathBeat;
    character.lineRenderer = AddHeroTrail(object);
    object.Add<PlayerScore>();
    // The player's own machine moves it; the enemies' transforms keep the default instead.
    object.Add<NetworkTransform>().movedBy = NetworkTransform::MovedBy::Owner;
}

// `kind` only names the template, while the body follows the `kind` that the class itself carries.
// The two must agree, or a fruit would be spawned under another's name.
template <class Fruit>
void AddFruitResource(FruitKind kind) {
    Resources::Add(std::string(NameOf(kind)), [](Object& object) {
        Fruit& fruit = object.Add<Fruit>();
        const FruitBody body = AddFruitBody(object, fruit.kind);
        fruit.skelectionAnimation = body.rig;
        fruit.collider = body.collider;
    });
}

void FurnishStar(Object& object) {
    AddPickupBody(object, "star");
    // AddPickupBody has to come first, as it adds the rig that is fetched here.
    object.Add<StarCollect>().imgStar = object.Get<Rig>();
}

void FurnishPlacedIce(Object& object) {
    FurnishIce(object);
    object.Add<IceWLan>();
}

void AddSpawners(const LevelData& level) {
    auto& waves = Object::Create("SpawFruit").Add<SpawFruit>();
    waves.bounds = level.teleportArea;
    for (const LevelData::Wave& wave : level.waves) {
        waves.listFruit.push_back({std::string(NameOf(wave.fruit)), wave.positions});
        // Loads the rig ahead of its wave, so that it need not be loaded in the middle of play.
        // The fruit's name serves as the name of both the template and the rig.
        Rig::Preload(waves.listFruit.back().fruitTemplate);
    }

    auto& stars = Object::Create("SpawnStar").Add<SpawnStar>();
    stars.starTemplate = kStarResource;
    // In any other mode the spawner is still there, but its list stays empty.
    if (GameData::CheckPlayModeLevel()) stars.listPosition = level.stars;

    // Each block has a spawner of its own, which stands on the block's cell.
    for (const Vec2 cell : level.ice) {
        Object::Create("CreatrIceInServer", cell).Add<CreatrIceInServer>().IceTemplate = kIceResource;
    }
}

}  // namespace

void AddNetworkedResources() {
    Resources::Add(std::string(kPlayerResource), FurnishPlayer);
    Resources::Add(kStarResource, FurnishStar);
    Resources::Add(kIceResource, FurnishPlacedIce);
    AddEnemyResources();

    AddFruitResource<BananaWLan>(FruitKind::Banana);
    AddFruitResource<GrapesWLan>(FruitKind::Grapes);
    AddFruitResource<WatermelonWLan>(FruitKind::Watermelon);
    AddFruitResource<HamiMelonWLan>(FruitKind::HamiMelon);
    AddFruitResource<KiwiWLan>(FruitKind::Kiwi);
    AddFruitResource<OrangeWLan>(FruitKind::Orange);
    AddFruitResource<CherryWLan>(FruitKind::Cherry);
    AddFruitResource<PearWLan>(FruitKind::Pear);
    AddFruitResource<StrawberryWLan>(FruitKind::Strawberry);
    AddFruitResource<PineAppleWLan>(FruitKind::Pineapple);
}

// Only an AssetError is handled here; any other exception passes through. On an empty result the
// next scene has already been asked for, so the caller must not go on building.
std::optional<LevelData> LoadLevelOrGoHome() {
    try {
        return LoadLevel(Use<Assets>(), Scenes::Active().name);
    } catch (const AssetError& error) {
        Log::Error("The level cannot be played: {}", error.what());
        Use<Faults>().Report(Fault::LevelUnreadable);
        // There may be no session, in which case there is nothing to end.
        if (NetworkManagerKorvel* session = NetworkManagerKorvel::Existing()) session->EndSession();
        Scenes::Load("Menu");
        return std::nullopt;
    }
}

void BuildNetworkedMaze(const LevelData& level, LevelManagerBase& manager) {
    BuildLevelCamera(level);
    BuildBoard(level);
    BuildFixtures(level);
    // A video in the middle of play would leave the other player waiting.
    BuildPickups(level, GameData::CheckPlayMode1Player());

    // The rows are added to the manager's own object and handed to it.
    manager.rows = manager.Owner().Add<IceRows>(LevelEngine::Networked);
    manager.Owner().Add<NetworkPlayArea>().bounds = level.Bounds();
    for (const Vec2 start : level.starts) Object::Create("Start", start).Add<NetworkStartPosition>();
    AddSpawners(level);
    BuildNetworkedEnemies(level);
}

}  // namespace frostrow
