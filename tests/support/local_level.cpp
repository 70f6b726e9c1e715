#include "support/local_level.h"

#include <algorithm>

#include "core/events/event_dispatcher.h"
#include "engine/ports/assets.h"
#include "play/rules/ice.h"

namespace frostrow {

void LocalLevelTest::Load(std::string_view drawing, const std::vector<FruitKind>& fruits,
                          std::string_view settings) {
    Use<Assets>().Override("levels/level_0.toml", DrawnLevel(drawing, fruits, settings));
    drive.Play("level_0");
}

void LocalLevelTest::Open(std::string_view drawing, const std::vector<FruitKind>& fruits,
                          std::string_view settings) {
    Load(drawing, fruits, settings);
    WaitUntil("the end of the entry wipe", [] { return static_cast<bool>(Level().iceCheckCollision); });
}

void LocalLevelTest::Walk(std::string_view steps) {
    constexpr std::array kKeys{KeyCode::Left, KeyCode::Right, KeyCode::Up, KeyCode::Down};
    for (const char step : steps) {
        Press(kKeys.at(std::string_view("LRUD").find(step)));
        WaitUntil("the end of a step", [] { return Player().action != PlayerAction::move; });
    }
}

void LocalLevelTest::UseIce() {
    constexpr double kUntilShardsAreGone = 2;
    Press(KeyCode::Space);
    Step(kUntilShardsAreGone);
}

std::vector<Vec2> LocalLevelTest::IceCells() {
    std::vector<Vec2> cells;
    for (const Ice* block : FindAll<Ice>()) cells.push_back(block->Position());
    std::ranges::sort(cells, {}, [](Vec2 cell) { return std::pair(cell.y, cell.x); });
    return cells;
}

Tundrel::CharacterMovement& LocalLevelTest::Player() { return *Ref(Find<Tundrel::CharacterMovement>()); }

int LocalLevelTest::Posted(EventID id) {
    const auto [count, isNew] = posts.try_emplace(id);
    if (isNew) {
        EventDispatcher::RegisterListener(
            id, std::make_shared<EventDispatcher::Callback>([&n = count->second](const Event&) { ++n; }));
    }
    return count->second;
}

}  // namespace frostrow
