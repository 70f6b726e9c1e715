/*
 * Runs the roller's attack from sighting to stop. While it walks, Watch first waits for a player
 * in line and then sends a probing point one step a frame; meeting the player switches the action
 * to attack. Attack then rolls the body after its marker until both are at the end of the way.
 */
#include "play/rules/enemy/charge.h"

#include "play/rules/grid.h"

namespace frostrow {
namespace {

constexpr float kNearMarker = 0.5f;

bool InLine(Vec2 a, Vec2 b) { return a.x == b.x || a.y == b.y; }

}  // namespace

bool Charge::Watch(Vec2 player) {
    if (enemy.action != ActionEnemy::move) return false;
    if (attack) return CheckAttak(player);
    DirectionAttack(player);
    return false;
}

void Charge::DirectionAttack(Vec2 player) {
    const Vec2 gap = enemy.Marker() - enemy.self.Position();
    attack = InLine(player, enemy.Marker()) && std::min(std::abs(gap.x), std::abs(gap.y)) <= kNearMarker;
    // Starts the point afresh at the marker in every frame before the search begins.
    checkPlayerPoint = enemy.Marker();
}

bool Charge::CheckAttak(Vec2 player) {
    if (const auto way = Heading(player - enemy.Marker(), Axis::Horizontal)) {
        enemy.direction = *way;
        // From a marker at (2, 3) toward a player at (5, 3) the point probes x = 3, 4 and 5 in
        // successive frames.
        checkPlayerPoint += Step(*way);
    }
    const Collider* met = Probe(checkPlayerPoint, layerAttack);
    // Nothing met keeps `attack` set, so the search goes on in the next frame.
    if (!met) return false;
    attack = met->HasTag(Tag::kPlayer);
    if (!attack) return false;

    enemy.action = ActionEnemy::attack;
    enemy.self.SetPosition(enemy.Marker());
    // The marker runs far ahead of a roll, where it must not stop rows of ice.
    enemy.poin->SetActive(false);
    return true;
}

bool Charge::Attack() {
    enemy.SetAnimationMoveString("lan", Loop::Yes, 1);
    enemy.ApproachMarker(enemy.speed);
    // The marker steps on every frame without waiting for the body, so the body only reaches it
    // once the way is blocked.
    enemy.TryStep(StepValue(enemy.direction));
    if (!enemy.IsOnMarker()) return false;

    attack = false;
    enemy.action = ActionEnemy::move;
    enemy.poin->SetActive(true);
    return true;
}

void Charge::StopBefore(const Collider& other) {
    const Vec2 block = other.Position();
    const Vec2 position = enemy.self.Position();
    if (!other.HasTag(Tag::kIce) || !InLine(block, position)) return;
    if (const auto back = Heading(position - block, Axis::Horizontal)) {
        // With a block at (4, 3) and the roller at (2.7, 3), both body and marker go to (3, 3).
        enemy.SetMarker(block + Step(*back));
        enemy.self.SetPosition(enemy.Marker());
    }
}

}  // namespace frostrow
