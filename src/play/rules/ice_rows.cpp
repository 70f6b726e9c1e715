/*
 * Lays and breaks rows of ice cell by cell in timed sequences that probe the grid again after a
 * wait, since blocks and actors may have changed meanwhile. One sequence covers one straight
 * stretch; a changer where it ends starts another in the changer's direction. Changers read that
 * direction from their own rotation in Start.
 */
#include "play/rules/ice_rows.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/events/event_dispatcher.h"
#include "core/ui/content_mgr.h"
#include "engine/path/path_graph.h"
#include "play/rules/ice.h"
#include "play/rules/masks.h"

namespace frostrow {
namespace {

constexpr float kBeforeBlock = 0.015f;
constexpr float kAfterBlock = 0.02f;
constexpr float kBetweenBreaks = 0.025f;
constexpr float kRescanSeconds = 2;

Ice* BlockAt(Vec2 cell) { return Ice::Of(Probe(cell, Mask::kIce)); }

}  // namespace

Sequence IceRows::CheckCIce(Vec2 cell, DirectionIce direction) {
    // A blocked first cell ends the row without a sound, which is also how a stretch ends when a
    // changer points it at a wall.
    if (Probe(cell, Mask::kStopsIce)) co_return;
    PlaySound("createIce");

    while (!Probe(cell, Mask::kStopsIce)) {
        co_await Seconds(kBeforeBlock);
        // Nobody may walk into the block: neither who set out during the wait, nor by a stale path.
        if (Probe(cell, Mask::kStopsIce)) break;
        ContentMgr::Instance().GetItem(Ice::kPoolItem, cell);
        if (const Ice* block = BlockAt(cell)) PathGraph::UpdateOver(block->colider->Bounds());
        co_await Seconds(kAfterBlock);
        if (IteamChangerDirection::At(cell)) break;
        cell += Step(direction);
    }

    if (const auto turn = IteamChangerDirection::At(cell)) Build(cell + Step(*turn), *turn);
}

Sequence IceRows::DIce(Vec2 cell, DirectionIce direction, std::vector<Vec2> changersPassed) {
    if (!BlockAt(cell)) co_await NextFrame();
    PlaySound("destroyIce");

    // With waitsFirst the pause comes before each block, otherwise after it. At a changer the
    // local engine leaves out the pause that would follow.
    const bool waitsFirst = engine == LevelEngine::Local && direction != DirectionIce::dir_Left;
    while (BlockAt(cell)) {
        if (waitsFirst) co_await Seconds(kBetweenBreaks);
        // Looked up again, because the block may have gone during the wait.
        Ice* block = BlockAt(cell);
        if (!block) break;
        block->DestroyCreateIce();

        const bool turns = IteamChangerDirection::At(cell).has_value();
        if (turns && engine == LevelEngine::Local) break;
        if (!waitsFirst) co_await Seconds(kBetweenBreaks);
        if (turns) break;
        cell += Step(direction);
    }

    // A break also turns at an empty changer, so two that face each other would pass it on for ever.
    const auto turn = IteamChangerDirection::At(cell);
    // If changers A and B face each other, the row turns at A, then at B, and stops on reaching A
    // again, because A is already in the list.
    if (turn && std::find(changersPassed.begin(), changersPassed.end(), cell) == changersPassed.end()) {
        changersPassed.push_back(cell);
        StartSequence(DIce(cell + Step(*turn), *turn, changersPassed));
    }
    PostEvent(*this, EventID::DestroyIceComplete);
}

std::optional<DirectionIce> IteamChangerDirection::At(Vec2 cell) {
    const Collider* tile = Probe(cell, Mask::kChanger);
    const auto* changer = tile ? tile->Owner().Get<IteamChangerDirection>() : nullptr;
    if (!changer) return std::nullopt;
    return changer->directionItem;
}

float IteamChangerDirection::AngleOf(DirectionIce direction) {
    constexpr std::array<float, kDirections.size()> kAngles{180, 0, 90, 270};
    return kAngles[static_cast<std::size_t>(direction)];
}

void IteamChangerDirection::Start() {
    // The match is exact: a rotation of 90 takes the direction with that angle, while 45 matches
    // none and keeps dir_Down.
    directionItem = DirectionIce::dir_Down;
    for (const DirectionIce direction : kDirections) {
        if (Owner().Rotation() == AngleOf(direction)) directionItem = direction;
    }
}

Sequence UpdateA::Rescan() {
    for (;;) {
        co_await Seconds(kRescanSeconds);
        PathGraph::ScanAll();
    }
}

}  // namespace frostrow
