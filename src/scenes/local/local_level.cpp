/*
 * Builds a level that runs on the local engine, from the board up to the pad, and returns the
 * parts that a caller may still want to wire. The character comes early because the camera, the
 * enemies, the HUD and the controls all take a reference to it. BuildCharacter and AddControlSet
 * stand apart so that a scene without a LevelData maze can use them too.
 */
#include "scenes/local/local_level.h"

#include "meta/skins/skin_show.h"
#include "play/actors/fruits.h"
#include "play/level/level_widgets.h"
#include "scenes/level/board.h"
#include "scenes/level/fixtures.h"
#include "scenes/level/hud_parts.h"
#include "scenes/level/level_camera.h"
#include "scenes/local/local_enemies.h"

namespace frostrow {

using namespace Kit;
using namespace Tundrel;

namespace {

// In cells a second; the campaign's pace.
constexpr float kPlayerSpeed = 3.5f;

FruitBase& AddFruitOfKind(Object& fruit, FruitKind kind, CellBounds teleportArea) {
    switch (kind) {
        // A banana leaves the switch and is made by the return at the end, which gives every path
        // a result.
        case FruitKind::Banana: break;
        case FruitKind::Grapes: return AddFruit<Grapes>(fruit, kind);
        case FruitKind::Watermelon: return AddFruit<Watermelon>(fruit, kind);
        case FruitKind::HamiMelon: return AddFruit<Hamimelon>(fruit, kind);
        case FruitKind::Kiwi: return AddFruit<Kiwi>(fruit, kind);
        case FruitKind::Orange: return AddFruit<Orange>(fruit, kind);
        // The cherry alone takes a setting, the area for its teleports.
        case FruitKind::Cherry: return AddFruit<Cherry>(fruit, kind, teleportArea);
        case FruitKind::Pear: return AddFruit<Pear>(fruit, kind);
        case FruitKind::Strawberry: return AddFruit<Stawberry>(fruit, kind);
        case FruitKind::Pineapple: return AddFruit<PineApple>(fruit, kind);
    }
    return AddFruit<Banana>(fruit, kind);
}

FruitManager& BuildWaves(const LevelData& level) {
    auto& waves = Object::Create("FruitManager").Add<FruitManager>();
    for (const LevelData::Wave& wave : level.waves) {
        Object& group = waves.Owner().AddChild("Wave");
        // The group is switched off before its fruits are added, so a wave stays hidden until its
        // group is switched on. The list keeps the level's order.
        group.SetActive(false);
        for (const Vec2 cell : wave.positions) {
            AddFruitOfKind(group.AddChild(std::string(NameOf(wave.fruit)), cell), wave.fruit,
                           level.teleportArea);
        }
        waves.listFruit.emplace_back(group);
    }
    return waves;
}

LevelManager& BuildManager(const LevelData& level) {
    auto& manager = Object::Create("LevelManager").Add<LevelManager>();
    // The rows of ice live on the manager's own object and are told which engine they serve.
    manager.rows = manager.Owner().Add<IceRows>(LevelEngine::Local);
    manager.timeGame = level.time;
    return manager;
}

void AddHud(Object& hud, const LevelData& level, CharacterMovement& player) {
    const WaveRow waveRow = AddWaveRow(hud, TopLeft(160, -70, 0, 84), level);
    auto& marking = waveRow.row.Add<UIFruit>();
    marking.listFruitUI = waveRow.icons;
    // The icons and the marker come from the same row, so UIFruit marks the waves that AddWaveRow
    // drew.
    marking.checkFruit = waveRow.marker;

    const PowerUpBars bars = AddPowerUpBars(hud);
    // BuildCharacter leaves the two bars unset; they exist only once the HUD is built.
    player.timeShield = bars.timeShield;
    player.timeSpeed = bars.timeSpeed;
}

}  // namespace

LocalLevel BuildLocalLevel(const LevelData& level) {
    BuildBoard(level);
    BuildFixtures(level);
    BuildPickups(level, /*withRewarded=*/false);
    for (const Vec2 cell : level.ice) Object::Instantiate(FurnishIce, cell);

    // The level must have at least one start; the first is used and others are ignored.
    CharacterMovement& player = BuildCharacter(level.starts.front());
    player.moveSpeed = kPlayerSpeed;
    BuildLevelCamera(level).AddTarget(player.Owner());
    BuildLocalEnemies(level, player.Owner());

    Pages pages(AddCanvas("Level"), /*showBanner=*/false);
    Object& hud = pages.AddDefault("GamePlay");
    AddHud(hud, level, player);
    const Pad pad = BuildPad(hud);
    ControllUISetting& controls = AddControlSet(hud, pad, player);
    // BuildPad leaves the action buttons unbound, so each gets its handler here, after the control
    // set exists.
    pad.ice.Calls<&ControllUISetting::AClick>(controls);
    pad.shield.Calls<&ControllUISetting::SheildCLickTutorial>(controls);
    pad.speed.Calls<&ControllUISetting::SpeedClickTutorial>(controls);

    // A braced list is evaluated from left to right, so the manager is created before the waves.
    return {BuildManager(level), BuildWaves(level), player, pages, hud, pad, controls};
}

CharacterMovement& BuildCharacter(Vec2 cell) {
    Object& hero = Object::Create("Player", cell);
    const HeroBody body = AddHeroBody(hero);
    hero.Add<SkinsUI>(body.rig);
    auto& character = hero.Add<CharacterMovement>();
    character.skelectionAnimation = body.rig;
    character.boxCollider = body.collider;
    character.shield = body.shield;
    character.movePoint = body.movePoint;
    character.deathBeat = body.deathBeat;
    return character;
}

ControllUISetting& AddControlSet(Object& hud, const Pad& pad, CharacterMovement& character) {
    // The character reads the joystick itself, while the control set gets the objects of both
    // controls to switch between them.
    character.joystick = pad.joystick;
    auto& controls = hud.Add<ControllUISetting>();
    controls.button = pad.directionButtons;
    controls.joystic = pad.joystick.Owner();
    return controls;
}

}  // namespace frostrow
