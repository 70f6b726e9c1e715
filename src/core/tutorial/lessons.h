#pragma once

#include <functional>
#include <vector>

#include "engine/scene/object.h"

namespace frostrow {

// Shows the hint of the first lesson that the player has not learnt yet. A lesson counts as learnt as soon
// as its condition has held once, so one who is ahead of the hints is never told what they know.
class Lessons final : public Component {
public:
    struct Lesson {
        // On while it is the lesson's turn.
        std::vector<Ref<Object>> hints;
        // What the hand points at meanwhile; it hides without one.
        Ref<Object> control;
        std::function<bool()> isDone;
        bool learnt = false;
    };

    std::vector<Lesson> lessons;
    Ref<Object> hand;

private:
    void Update() override;
    void Turn(const Lesson* next);

    const Lesson* current = nullptr;
};

}  // namespace frostrow
