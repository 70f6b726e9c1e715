/*
 * Moves an object from centre to centre: on a centre Animate asks Plan for the next one, then
 * steps towards it and notes where it stopped.
 */
#include "engine/path/follower.h"

#include "engine/path/path_graph.h"
#include "engine/scene/time.h"

namespace frostrow {

// A position other than leftAt was set from elsewhere, which makes the old waypoint void.
Vec2 Follower::Waypoint() const { return leftAt == Position() ? waypoint : PathGraph::CentreOf(Position()); }

void Follower::Animate() {
    const float delta = Time::Delta();
    if (delta == 0) return;
    if (target) destination = target->Position();

    const Vec2 position = Position();
    waypoint = Waypoint();
    if (position == waypoint && speed > 0) waypoint = Plan(position);

    // Closes the gap in x first: from (2.2, 3.7) to (2.5, 3.5) it goes by (2.5, 3.7).
    const Vec2 corner = position.x == waypoint.x ? waypoint : Vec2{waypoint.x, position.y};
    SetPosition(MoveTowards(position, corner, speed * delta));
    leftAt = Position();
    velocity = (*leftAt - position) / delta;
}

Vec2 Follower::Plan(Vec2 centre) {
    const PathGraph* graph = PathGraph::Active();
    if (!graph || !destination) return centre;
    const Question question{centre, PathGraph::CentreOf(*destination), graph->Version()};
    if (std::exchange(asked, question) != question) answer = graph->NextStep(question.from, question.to);
    return answer;
}

}  // namespace frostrow
