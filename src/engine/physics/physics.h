#pragma once

#include <array>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/runtime.h"

namespace frostrow {

// Files the running colliders by cell and tells them of their contacts. Only those that moved cost time.
class Physics final : public System {
public:
    void Add(Collider& collider);
    // Ends its contacts at once.
    void Remove(Collider& collider);
    void Moved(Collider& collider);
    Collider* Probe(const Shape& shape, LayerMask mask);

    void Run(Phase phase) override;

private:
    // The grid wraps around, so it serves a world of any size.
    static constexpr int kGridSide = 64;

    struct Pair {
        Ref<Collider> first;
        Ref<Collider> second;
    };

    template <class Action>
    void ForEachBucket(Rect bounds, Action action);
    void Refile();
    void Unfile(Collider& collider);
    void FindChanges(Collider& collider, std::vector<Pair>& begun, std::vector<Pair>& ended);
    void Begin(Collider& first, Collider& second);
    void End(Collider& first, Collider& second);
    void TellExits();

    std::array<std::vector<Collider*>, kGridSide * kGridSide> buckets;
    // Those whose filing is out of date, and those whose contacts are.
    std::vector<Collider*> stale;
    std::vector<Collider*> unchecked;
    std::vector<Collider*> overlapping;
    std::vector<Pair> exits;
    bool telling = false;
    std::uint64_t nextSerial = 0;
};

}  // namespace frostrow
