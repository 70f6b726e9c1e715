#pragma once

#include <deque>

#include "engine/render/renderer.h"

namespace frostrow {

struct Gradient {
    Color head;
    Color tail;
};

// A ribbon that its object leaves behind, narrowing to nothing at its tail.
class Trail final : public Renderer {
public:
    void Draw(const Brush& brush) const override;

    Gradient gradient;
    float width = 0.3f;
    // How long each stretch stays.
    float seconds = 0.3f;

private:
    struct Mark {
        Vec2 position;
        double time;
    };

    void LateUpdate() override;
    void OnDisable() override { marks.clear(); }

    std::deque<Mark> marks;
};

}  // namespace frostrow
