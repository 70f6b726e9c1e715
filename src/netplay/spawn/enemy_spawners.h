#pragma once

#include "netplay/spawn/spawners.h"
#include "play/rules/level_data.h"

namespace frostrow::WLanKorvel {

// Has the server make a walker at each of its points.
class SpawEnemy1 final : public PointSpawner {
public:
    void SpawEnemy() const;
    void CreateTemplatesInScene() { Preview(enemy1Template); }

    std::string enemy1Template;

private:
    void OnStartServer() override { SpawEnemy(); }
};

// The same for burrowers, which it also tells where they may surface.
class SpawEnemy9 final : public PointSpawner {
public:
    void SpawEnemy() const;

    std::string enemy1Template;
    CellBounds area;

private:
    void OnStartServer() override { SpawEnemy(); }
};

}  // namespace frostrow::WLanKorvel
