/*
 * Records where the object has been and draws a ribbon through those marks. LateUpdate adds a mark
 * once the object has moved and drops those that are too old; Draw makes two triangles between
 * each pair of neighbours, thinner and closer to the tail colour with age.
 */
#include "engine/render/trail.h"

#include "engine/scene/time.h"

namespace frostrow {
namespace {

// A longer move in one frame is a jump to another place, which leaves no ribbon.
constexpr float kLongestStep = 0.9f;

}  // namespace

void Trail::LateUpdate() {
    const Vec2 position = Position();
    if (!marks.empty() && Distance(marks.back().position, position) > kLongestStep) marks.clear();
    // Skipping a mark in the same place keeps neighbours apart, as Draw divides by their distance.
    if (marks.empty() || !Coincide(marks.back().position, position)) marks.push_back({position, Time::Now()});
    while (marks.size() > 1 && Time::Now() - marks.front().time > seconds) marks.pop_front();
}

void Trail::Draw(const Brush& brush) const {
    MeshDraw mesh;
    for (std::size_t i = 1; i < marks.size(); ++i) {
        const Vec2 along = marks[i].position - marks[i - 1].position;
        const Vec2 across = Vec2{-along.y, along.x} / along.Length();
        const auto corner = [&](const Mark& mark, float side) {
            const float age = std::min(static_cast<float>(Time::Now() - mark.time) / seconds, 1.0f);
            // With width 0.3 and age 0.5 a corner lies 0.075 from the middle.
            return MeshDraw::Vertex{mark.position + across * (side * width / 2 * (1 - age)),
                                    Lerp(gradient.head, gradient.tail, age)};
        };
        mesh.vertices.insert(mesh.vertices.end(),
                             {corner(marks[i - 1], 1), corner(marks[i - 1], -1), corner(marks[i], 1),
                              corner(marks[i], 1), corner(marks[i - 1], -1), corner(marks[i], -1)});
    }
    // The marks are world positions, so the inverse cancels the owner's transform that the brush
    // applies.
    if (!mesh.vertices.empty()) brush.Mesh(std::move(mesh), Owner().ToWorld().Inverse());
}

}  // namespace frostrow
