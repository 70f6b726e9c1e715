#pragma once

#include <functional>
#include <vector>

#include "engine/scene/object.h"

namespace frostrow {

// Shows the hint of the first lesson that the player has not learnt yet. A lesson counts as learnt as soon
// as its condition has held once, so one who is ahead of the hints is never told what they know.
class Lessons final : public Component {
public:
    struct Hint {
        // On while it is shown.
        std::vector<Ref<Object>> parts;
        // What the hand points at meanwhile; it hides without one.
        Ref<Object> control;
    };

    struct Lesson {
        Hint hint;
        std::function<bool()> isDone;
        // While this holds the player must first get out of a fix, and `help` shows in place of the hint.
        std::function<bool()> isStuck;
        bool learnt = false;
    };

    std::vector<Lesson> lessons;
    Hint help;
    Ref<Object> hand;

private:
    void Update() override;
    void Show(const Hint* next);

    const Hint* shown = nullptr;
};

}  // namespace frostrow
