#pragma once

#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "play/rules/level_data.h"

namespace frostrow {

// What a player can meet in a level goes by the id of its achievement: the enemy kinds in their order, then
// the two fires.
namespace Encounter {

inline constexpr int kFirst = 13;
inline constexpr int kFireTile = 22;
inline constexpr int kFireSpot = 23;
inline constexpr int kLast = kFireSpot;

constexpr int Of(EnemyKind kind) { return kFirst + static_cast<int>(kind); }
bool WasMet(int id);

}  // namespace Encounter

// Two seconds after it appears in a level, its kind counts as met: in the gallery, and for its achievement.
class AchevementEnemy final : public Component {
public:
    explicit AchevementEnemy(int id) : id(id) {}

    void Start() override { Show(); }
    void Show();

private:
    int id;
};

// The gallery's card about one enemy.
class PanelInfoEnemy final : public Component {
public:
    // Shows the enemy's picture if it was met, and else its shadow.
    void Check();
    void ExitClick();

    void OnEnable() override { Check(); }

    // From 1.
    int id = 1;
    Ref<Label> title;
    Ref<Label> description;
    Ref<Object> iconUnlock;
    Ref<Object> iconLock;
    std::vector<Ref<Object>> listEnemy;
    std::vector<Ref<Object>> listEnemyLock;
};

// An entry of the gallery.
class EnemyInfo final : public Component {
public:
    // Opens the card. Its description is the term "DESCRIPTTION MONSTER " and the id.
    void EnemyItemClick();

    // From 1.
    int id = 1;
    // A term.
    std::string name;
    Ref<PanelInfoEnemy> panelInfo;
};

}  // namespace frostrow
