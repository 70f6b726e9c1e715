#pragma once

#include <optional>

#include "engine/scene/object.h"

namespace frostrow {

// Walks its object over the scene's path graph, from centre to centre along one axis. It changes its plan
// only on a centre. An object that something else has moved first returns to the centre of its cell.
class Follower final : public Component {
public:
    explicit Follower(float speed) : speed(speed) {}

    // A target, while there is one, overrides the destination with its own position every frame.
    void SetDestination(Vec2 point) { destination = point; }
    // Its own position until it is given one.
    Vec2 Destination() const { return destination.value_or(Position()); }
    void SetTarget(Ref<Object> object) { target = std::move(object); }
    const Ref<Object>& Target() const { return target; }

    // Of its last frame: exactly zero once it stands, and unchanged while it is off or the game is paused.
    Vec2 Velocity() const { return velocity; }
    // The centre that it is walking to or standing on.
    Vec2 Waypoint() const;

    // In units a second.
    float speed;

private:
    // What a search depends on; an unchanged one is not repeated.
    struct Question {
        Vec2 from;
        Vec2 to;
        std::uint64_t graphVersion;

        bool operator==(const Question&) const = default;
    };

    void Animate() override;
    Vec2 Plan(Vec2 centre);

    Ref<Object> target;
    std::optional<Vec2> destination;
    Vec2 velocity;
    Vec2 waypoint;
    std::optional<Vec2> leftAt;
    std::optional<Question> asked;
    Vec2 answer;
};

}  // namespace frostrow
