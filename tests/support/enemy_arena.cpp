#include "support/enemy_arena.h"

#include "core/ui/content_mgr.h"
#include "engine/net/network_manager.h"
#include "engine/path/path_graph.h"
#include "engine/scene/time.h"
#include "engine/ui/input.h"
#include "play/actors/character_movement.h"
#include "play/level/level_manager.h"
#include "play/rules/ice.h"
#include "play/rules/level_file.h"
#include "scenes/local/local_level.h"
#include "support/drawn_level.h"

namespace frostrow {

std::vector<EnemyCore*> AllEnemies() {
    std::vector<EnemyCore*> enemies;
    for (const Object* object : RootObjects()) {
        if (auto* enemy = object->Get<EnemyCore>()) enemies.push_back(enemy);
    }
    return enemies;
}

EnemyCore& Foe() { return *AllEnemies().at(0); }

const std::string& AnimationOf(const EnemyCore& enemy) { return enemy.skelectionAnimation->Current(); }

void LayIce(Vec2 cell) {
    ContentMgr::Instance().GetItem(Ice::kPoolItem, cell);
    PathGraph::ScanAll();
}

void RemoveIce(Vec2 cell) { Ref(Ice::Of(Probe(cell, Mask::kIce)))->Vanish(); }

void MakePlayersGhosts() {
    for (const Object* player : FindWithTag(Tag::kPlayer)) player->Get<Collider>()->SetEnabled(false);
}

void EnemyArena::Play(std::string_view drawing, std::string_view settings,
                      const std::vector<FruitKind>& fruits) {
    if (GetParam() == LevelEngine::Networked) {
        if (NetworkManager::ServerActive()) {
            NetworkManager::Singleton()->Shutdown();
            lan.RunFrames(2);
        }
        PlayAlone(drawing, fruits, settings);
    } else {
        const std::string scene = fmt::format("arena_{}", Scenes::BuildList().size());
        Scenes::Add(scene,
                    [level = ParseLevel(DrawnLevel(drawing, fruits, settings))] { BuildLocalLevel(level); });
        Scenes::Load(scene);
        lan.RunFrames(2);
    }
    start = Time::Now() - TestRuntime::kFrame;
}

double EnemyArena::Elapsed() const { return Time::Now() - start; }

void EnemyArena::RunTo(double seconds) { Run(static_cast<float>(seconds - Elapsed())); }

double EnemyArena::When(const std::function<bool()>& condition) {
    RunUntil(condition);
    return Elapsed();
}

Object& EnemyArena::Hero() { return *FindWithTag(Tag::kPlayer).at(0); }

bool EnemyArena::HeroIsDead() {
    const auto* local = Hero().Get<Tundrel::PlayerBase>();
    return (local ? local->action : Me().action) == PlayerAction::die;
}

void EnemyArena::StepHero(KeyCode arrow) {
    for (const bool down : {true, false}) Input::Push(KeyEvent{arrow, down});
    Run(0.3f);
}

void EnemyArena::GiveShield() {
    if (GetParam() == LevelEngine::Networked) return Me().UseShield();
    Hero().Get<Tundrel::PlayerBase>()->UseShield();
}

void EnemyArena::ReviveHero() {
    if (GetParam() == LevelEngine::Networked) return Level().Revive();
    LevelManager::Instance().ReviveTutorial();
}

std::string EngineName(const testing::TestParamInfo<LevelEngine>& info) {
    return info.param == LevelEngine::Local ? "Local" : "Networked";
}

}  // namespace frostrow
