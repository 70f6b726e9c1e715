/*
 * Turns the scene into a Sight, built afresh by each call of Look, which gathers the active actors
 * by layer and has LookAt sort them into its lists. What one glance cannot tell, such as motion or
 * the age of a pose, comes from Watch, which compares an object with its entry in `memories`.
 * Those entries outlast the glance, so motion is measured from one glance to the next.
 */
#include "bot/eyes.h"

#include "engine/net/network_behaviour.h"
#include "engine/scene/time.h"
#include "play/rules/grid.h"
#include "play/rules/masks.h"
#include "play/rules/player_rules.h"

namespace frostrow::Autoplay {
namespace {

// In cells a second.
constexpr float kHeroSpeed = 3.5f;
constexpr float kCentreTolerance = 1e-3f;
constexpr float kThawSeconds = 1;
// A smothered fire lies dark for this long once its ice has gone, and then flickers for as long.
constexpr float kRelightStage = 4;

constexpr LayerMask kActors{Layer::kPlayer, Layer::kFruit, Layer::kEnemy,
                            Layer::kFire,   Layer::kIce,   Layer::kPickup};

struct Pose {
    std::string doing;
    std::optional<Direction> facing;
};

// Splits the animation's name at the direction in it. A name without one comes back whole, with no
// facing.
Pose PoseOf(const Rig& rig) {
    const std::string& animation = rig.Current();
    for (const Direction way : kDirections) {
        const std::size_t suffix = animation.find(Facing("", way));
        if (suffix != animation.npos) return {animation.substr(0, suffix), way};
    }
    return {animation};
}

// An inactive object hides all that is below it, and the search does not go into an actor's own
// children.
void CollectActors(Object& object, std::vector<Object*>& actors) {
    if (!object.IsActive()) return;
    if (kActors.Has(object.layer)) return actors.push_back(&object);
    // Nothing in a maze lies in a box, as the widgets of the pages do.
    if (object.Size() != Vec2{}) return;
    for (const auto& child : object.ChildList()) CollectActors(*child, actors);
}

std::vector<Object*> Actors() {
    std::vector<Object*> actors;
    for (Object* root : RootObjects()) CollectActors(*root, actors);
    return actors;
}

}  // namespace

Object* Eyes::FindHero() {
    for (Object* actor : Actors()) {
        if (actor->layer != Layer::kPlayer) continue;
        const auto* networked = actor->Get<NetworkBehaviour>();
        // A player without NetworkBehaviour is taken as the hero; one that has it must be the
        // local player.
        if (!networked || networked->IsLocalPlayer()) return actor;
    }
    return nullptr;
}

Eyes::Eyes(Object& hero, const Board& board) : board(board), hero(hero), heroRig(hero.GetAll<Rig>().at(0)) {}

// The hero can take a move only within a thousandth of a cell of a floor cell's centre, and in one
// of these two poses.
std::optional<Cell> Eyes::FreeOn() const {
    const std::optional<Cell> cell = board.FloorAt(hero->Position());
    if (!cell || Distance(board[*cell].centre, hero->Position()) > kCentreTolerance) return std::nullopt;
    const std::string doing = PoseOf(*heroRig).doing;
    return doing == "idle" || doing == "di" ? cell : std::nullopt;
}

Sight Eyes::Look() {
    // A hero on no floor gets cell 0, a corner of the board. `beat` is the seconds to cross a
    // cell, 1 / 3.5 or about 0.29 without the trail.
    Sight sight{.cell = board.FloorAt(hero->Position()).value_or(0),
                .facing = PoseOf(*heroRig).facing.value_or(Direction::dir_Down),
                .beat = 1 / (heroRig->ghostTrail ? PlayerRules::kBoostedSpeed : kHeroSpeed)};
    for (Object* actor : Actors()) LookAt(*actor, sight);
    return sight;
}

void Eyes::LookAt(Object& object, Sight& sight) {
    if (object.layer == Layer::kEnemy) {
        // The place in kEnemyNames becomes the EnemyKind, so the two must keep the same order.
        // Enemies are taken before the floor check and so are seen over walls too.
        const auto kind = std::ranges::find(kEnemyNames, object.name) - kEnemyNames.begin();
        return sight.enemies.push_back({Watch(object).figure, static_cast<EnemyKind>(kind)});
    }
    const std::optional<Cell> cell = board.FloorAt(object.Position());
    if (!cell || &object == hero.Get()) return;
    const Memory& memory = Watch(object);
    const Figure& figure = memory.figure;
    switch (object.layer) {
        case Layer::kPlayer:
            if (figure.doing != "die") sight.partner = figure.position;
            break;
        case Layer::kFruit:
            if (figure.doing != "die") sight.fruits.push_back(figure);
            break;
        case Layer::kIce:
            sight.ice.push_back({*cell});
            // Ice that has been in such a pose for 0.4 seconds changes in 0.6.
            if (figure.doing == "vo ra" || figure.doing == "tan")
                sight.ice.back().changesIn = kThawSeconds - figure.age;
            break;
        case Layer::kFire:
            // The board already holds the fire spots, so only other fires are listed.
            if (!board[*cell].fireSpot) LookAtFire(object, *cell, sight);
            break;
        case Layer::kPickup:
            if (memory.rig->sortingOrder == Order::kFly) break;
            // The badge of a video is all that a pickup may wear.
            (object.ChildList().empty() ? sight.prizes : sight.adverts).push_back(*cell);
            break;
    }
}

void Eyes::LookAtFire(Object& tile, Cell cell, Sight& sight) {
    // LookAt must have called Watch for this tile first, or `at` throws.
    Memory& memory = memories.at(&tile);
    const Figure& fire = memory.figure;
    if (Probe(tile.Position(), Mask::kIce)) {
        // Under ice the fire is not listed and its clock starts again at each glance, so its age
        // counts from when the ice was last seen.
        memory.since = Time::Now();
        return;
    }
    // Each stage has its own pose, and so its own age. A fire 3 seconds into "lua_tat" has 2 * 4 -
    // 3 = 5 seconds left; one in neither pose gets zero or less.
    const int stagesLeft = fire.doing == "lua_tat" ? 2 : fire.doing == "lua_sapchay" ? 1 : 0;
    sight.fires.push_back({cell, static_cast<float>(stagesLeft) * kRelightStage - fire.age});
}

Eyes::Memory& Eyes::Watch(Object& object) {
    Memory& memory = memories[&object];
    Figure& figure = memory.figure;
    const Vec2 position = object.Position();
    // Entries are keyed by address, which a later object may reuse, so one whose object is gone
    // starts anew. Its position is the present one, so the first glance shows no motion.
    if (!memory.object) memory = {object, object.GetAll<Rig>().at(0), {.position = position}};

    Pose pose = PoseOf(*memory.rig);
    if (pose.doing != figure.doing) {
        figure.doing = std::move(pose.doing);
        figure.began = position;
        // The age counts from the glance that first saw the pose, not from its true start.
        memory.since = Time::Now();
    }
    const Vec2 motion = position - figure.position;
    // The longer part of the motion decides: (0.3, 0.1) is horizontal. This has to be worked out
    // before the old position is overwritten below.
    const auto went =
        Heading(motion, std::abs(motion.x) > std::abs(motion.y) ? Axis::Horizontal : Axis::Vertical);
    figure.heading = pose.facing ? pose.facing : went;
    figure.moved = went.has_value();
    figure.position = position;
    figure.age = static_cast<float>(Time::Now() - memory.since);
    return memory;
}

}  // namespace frostrow::Autoplay
