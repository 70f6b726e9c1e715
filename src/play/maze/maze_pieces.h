#pragma once

#include "core/singleton.h"
#include "play/actors/fruit_base.h"
#include "play/maze/maze_spawner.h"

namespace frostrow {

// The handler of the buttons that choose a maze's difficulty.
class MiniGameController final : public Component {
public:
    void SelectMode(int type);
};

// Has the maze of the stored difficulty built as the scene starts.
class LevelController final : public SceneSingleton<LevelController> {
public:
    void Start() override;

    Ref<MazeSpawner> mazeSpawner;
};

// The entry or the exit. It clears away any wall that it touches.
class Point final : public Component {
public:
    explicit Point(bool isEndTile) : isEndTile(isEndTile) {}

    const bool isEndTile;

private:
    void OnTriggerEnter(Collider& other) override;
};

// A banana in a dead end, there one time in three. It is only counted.
class BananaMaze final : public Tundrel::FruitBase {
public:
    void Start() override;

private:
    void OnPlayerTouch() override;
};

}  // namespace frostrow
