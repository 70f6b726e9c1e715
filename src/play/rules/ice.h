#pragma once

#include "engine/anim/rig.h"
#include "engine/physics/collider.h"

namespace frostrow {

// A block of ice, in either level engine. It appears each time that it is switched on. Broken or melted,
// it blocks its cell for another second and then goes back to the pool.
class Ice final : public Component {
public:
    // Its name in the pool's catalogue.
    static constexpr const char* kPoolItem = "ice";

    // The block that a probe found or a contact met; null for anything else, and for nothing.
    static Ice* Of(const Collider* collider);

    void AnimCreateIce();
    // Shatters it.
    void DestroyCreateIce();
    // Melts it.
    void DestroyIceFire();
    // Cracks it; it stays.
    void BreakIce();
    // Takes it out of play now, without an animation.
    void Vanish();
    // Has the path graph learn of the block a moment from now.
    void ScanCreateIce();

    // It has been shattered or melted.
    bool IsLeaving() const { return leaving; }

    Ref<Collider> colider;
    Ref<Rig> skelectionAnimation;
    // The picture of the block at rest, and the one over it while something is frozen inside.
    Ref<Object> sprite;
    Ref<Object> inIce;

private:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void ShowAnimation();
    void Leave(std::string_view animation, float speed);

    SequenceHandle settling;
    bool leaving = false;
};

}  // namespace frostrow
