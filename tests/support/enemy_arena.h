#pragma once

#include "engine/ports/input_event.h"
#include "play/rules/enemy/enemy_core.h"
#include "play/rules/level_engine.h"
#include "support/networked_level.h"

namespace frostrow {

// The enemies of the current device's level, in the order in which they were made; fire tiles too.
std::vector<EnemyCore*> AllEnemies();
// The first of them.
EnemyCore& Foe();
const std::string& AnimationOf(const EnemyCore& enemy);

// These act at once, as no player could.
void LayIce(Vec2 cell);
void RemoveIce(Vec2 cell);
// Nothing touches the players any more, and rows of ice pass over them.
void MakePlayersGhosts();

// Runs each of its tests on both level engines, with one player.
class EnemyArena : public NetworkedLevelTest, public testing::WithParamInterface<LevelEngine> {
protected:
    // Returns in the level's first frames; the times below count from here.
    void Play(std::string_view drawing, std::string_view settings = "",
              const std::vector<FruitKind>& fruits = {});
    double Elapsed() const;
    void RunTo(double seconds);
    // When the condition first holds.
    double When(const std::function<bool()>& condition);

    template <class T>
    T ByEngine(T local, T networked) const {
        return GetParam() == LevelEngine::Local ? local : networked;
    }

    static Object& Hero();
    static bool HeroIsDead();
    // Begins a step with that arrow key, and gives it time to end.
    void StepHero(KeyCode arrow);
    void GiveShield();
    void ReviveHero();

private:
    double start = 0;
};

std::string EngineName(const testing::TestParamInfo<LevelEngine>& info);

#define ON_BOTH_ENGINES(Suite) \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values(LevelEngine::Local, LevelEngine::Networked), EngineName)

}  // namespace frostrow
