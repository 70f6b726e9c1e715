/*
 * Files running colliders in a grid of buckets and turns their overlaps into enter and exit
 * callbacks. Add and Moved only queue a collider; Refile brings the grid up to date before a probe
 * or a contact pass reads it. In the Contacts phase Run gathers the changes of all unchecked
 * colliders, ends old contacts and then begins new ones. Callbacks may move colliders or switch
 * them off in the middle of this, so exits go through a queue and new pairs are tested again just
 * before they begin.
 */
#include "engine/physics/physics.h"

#include "engine/scene/log.h"

namespace frostrow {
namespace {

bool Holds(const std::vector<Collider*>& colliders, const Collider* collider) {
    return std::ranges::find(colliders, collider) != colliders.end();
}

void Tell(const Collider& listener, void (Component::*callback)(Collider&), Collider& other) {
    const Object& object = listener.Owner();
    // By index, because a callback may add a component.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        if (component.IsRunning()) Log::Guard(object.name, [&] { (component.*callback)(other); });
    }
}

// The side that was switched off does not hear it.
void TellExit(const Collider& listener, Collider& other) {
    if (listener.IsRunning() && listener.Owner().IsActiveInHierarchy())
        Tell(listener, &Component::OnTriggerExit, other);
}

// Far-off and undefined coordinates share the outermost cells.
int CellOf(float coordinate) {
    constexpr float kFarthest = 1e6f;
    // NaN fails the comparison and becomes -kFarthest. The limits also keep the result within the
    // range of int.
    return static_cast<int>(
        std::floor(coordinate > -kFarthest ? std::min(coordinate, kFarthest) : -kFarthest));
}

}  // namespace

template <class Action>
void Physics::ForEachBucket(Rect bounds, Action action) {
    constexpr int kWrap = kGridSide - 1;
    const int left = CellOf(bounds.min.x);
    const int bottom = CellOf(bounds.min.y);
    // Cells a whole grid side apart share a bucket, so wider bounds are cut to one round and no
    // bucket is visited twice: with a side of 64, cells 10 to 200 end at 73. A bucket can
    // therefore hold far-off colliders, and its readers must test the shapes themselves.
    const int right = std::min(CellOf(bounds.max.x), left + kWrap);
    const int top = std::min(CellOf(bounds.max.y), bottom + kWrap);
    for (int y = bottom; y <= top; ++y) {
        for (int x = left; x <= right; ++x)
            action(buckets[static_cast<std::size_t>((y & kWrap) * kGridSide + (x & kWrap))]);
    }
}

void Physics::Add(Collider& collider) {
    // Given anew each time that the collider is switched on. Probe uses it to settle equal
    // distances in favour of the lower number.
    collider.serial = nextSerial++;
    Moved(collider);
}

void Physics::Remove(Collider& collider) {
    if (std::exchange(collider.stale, false)) std::erase(stale, &collider);
    if (std::exchange(collider.unchecked, false)) std::erase(unchecked, &collider);
    // The collider is out of the grid and out of all touching lists before TellExits runs a
    // callback, so a probe made there does not find it.
    Unfile(collider);
    while (!collider.touching.empty()) End(collider, *collider.touching.front());
    TellExits();
}

void Physics::Moved(Collider& collider) {
    // The two marks are apart because a probe may refile a collider in mid-frame, and its contacts
    // must still be checked in the next Contacts phase.
    if (!std::exchange(collider.stale, true)) stale.push_back(&collider);
    if (!std::exchange(collider.unchecked, true)) unchecked.push_back(&collider);
}

Collider* Physics::Probe(const Shape& shape, LayerMask mask) {
    Refile();
    const auto rank = [&shape](const Collider* collider) {
        return std::pair((collider->filed.bounds.Centre() - shape.bounds.Centre()).SquaredLength(),
                         collider->serial);
    };
    Collider* best = nullptr;
    ForEachBucket(shape.bounds, [&](const std::vector<Collider*>& bucket) {
        for (Collider* collider : bucket) {
            if (!mask.Has(collider->Owner().layer) || !shape.Overlaps(collider->filed)) continue;
            // A collider that spans several buckets comes up more than once, which does no harm
            // here as it never ranks below itself.
            if (!best || rank(collider) < rank(best)) best = collider;
        }
    });
    return best;
}

void Physics::Run(Phase phase) {
    if (phase != Phase::Contacts) return;
    Refile();
    std::vector<Pair> begun;
    std::vector<Pair> ended;
    // No callback runs in this loop, so the grid and the list hold still while the pairs are
    // gathered.
    for (Collider* collider : unchecked) FindChanges(*collider, begun, ended);
    unchecked.clear();

    for (const auto& [first, second] : ended) End(*first, *second);
    TellExits();
    for (const auto& [first, second] : begun) {
        // An earlier contact of this frame may have switched either off, or moved it.
        Refile();
        if (first->isFiled && second->isFiled && first->filed.Overlaps(second->filed)) Begin(*first, *second);
    }
}

void Physics::Refile() {
    for (Collider* collider : stale) {
        // Must come before the new bounds are stored, because Unfile finds the old buckets by the
        // old bounds.
        Unfile(*collider);
        collider->filed = {collider->Bounds(), collider->round};
        collider->isFiled = true;
        collider->stale = false;
        ForEachBucket(collider->filed.bounds, [collider](auto& bucket) { bucket.push_back(collider); });
    }
    stale.clear();
}

void Physics::Unfile(Collider& collider) {
    if (!std::exchange(collider.isFiled, false)) return;
    ForEachBucket(collider.filed.bounds, [&collider](auto& bucket) { std::erase(bucket, &collider); });
}

// Of two colliders that both moved, the later one reports their pair.
void Physics::FindChanges(Collider& collider, std::vector<Pair>& begun, std::vector<Pair>& ended) {
    // If A and B both moved and A is checked first, A skips B, which is still marked; B then finds
    // A unmarked and reports the pair once.
    collider.unchecked = false;
    overlapping.clear();
    ForEachBucket(collider.filed.bounds, [&](const std::vector<Collider*>& bucket) {
        for (Collider* other : bucket) {
            if (&other->Owner() == &collider.Owner()) continue;
            if (other->kind == Collider::Kind::Scenery && collider.kind == Collider::Kind::Scenery) continue;
            if (collider.filed.Overlaps(other->filed) && !Holds(overlapping, other))
                overlapping.push_back(other);
        }
    });
    for (Collider* other : collider.touching) {
        if (!other->unchecked && !Holds(overlapping, other)) ended.push_back({collider, other});
    }
    for (Collider* other : overlapping) {
        if (!other->unchecked && !Holds(collider.touching, other)) begun.push_back({collider, other});
    }
}

// Exits wait until both sides have heard, so that nobody hears a contact end before it began.
void Physics::Begin(Collider& first, Collider& second) {
    // Both lists are filled before anyone is told, so that a callback that switches one side off
    // finds the contact there to end.
    first.touching.push_back(&second);
    second.touching.push_back(&first);
    const bool trigger = first.kind == Collider::Kind::Trigger || second.kind == Collider::Kind::Trigger;
    const auto callback = trigger ? &Component::OnTriggerEnter : &Component::OnCollisionEnter;

    // Makes the TellExits of a Remove inside these callbacks return at once; its exits stay queued
    // for the call below.
    telling = true;
    Tell(first, callback, second);
    Tell(second, callback, first);
    telling = false;
    TellExits();
}

void Physics::End(Collider& first, Collider& second) {
    std::erase(first.touching, &second);
    std::erase(second.touching, &first);
    // Two solid colliders part without a callback.
    if (first.kind == Collider::Kind::Trigger || second.kind == Collider::Kind::Trigger)
        exits.push_back({first, second});
}

void Physics::TellExits() {
    // A nested call leaves its exits to the outer loop, which goes on until the queue is empty.
    if (std::exchange(telling, true)) return;
    while (!exits.empty()) {
        // Takes the whole queue out first, as the callbacks may add to it during the loop.
        for (const auto& [first, second] : std::exchange(exits, {})) {
            TellExit(*first, *second);
            TellExit(*second, *first);
        }
    }
    telling = false;
}

}  // namespace frostrow
