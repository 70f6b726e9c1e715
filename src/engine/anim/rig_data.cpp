/*
 * Works out where each part of a rig sits, and how opaque it is, at one moment of an animation.
 * Pose copies the parts into joints, lets the tracks change those, then multiplies them down from
 * parent to child.
 */
#include "engine/anim/rig_data.h"

namespace frostrow {
namespace {

struct Joint {
    Vec2 at;
    float rotate;
    Vec2 scale;
    float alpha;
};

// Moves and turns add to the rest pose and the others multiply it, so 0 or 1 respectively leaves
// it as it was.
void Apply(Joint& joint, RigData::Property property, float value) {
    using enum RigData::Property;
    switch (property) {
        case X: joint.at.x += value; break;
        case Y: joint.at.y += value; break;
        case Rotate: joint.rotate += value; break;
        case Scale: joint.scale = joint.scale * value; break;
        case ScaleX: joint.scale.x *= value; break;
        case ScaleY: joint.scale.y *= value; break;
        case Alpha: joint.alpha *= value; break;
    }
}

}  // namespace

float RigData::Track::ValueAt(float time) const {
    // Finds the first key later than `time`, so of two keys at one time the second wins and the
    // division below never meets an empty span. The keys must be in order of time, with at least
    // one.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin()) return next->value;
    const Keyframe& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    return Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

std::vector<RigData::Placed> RigData::Pose(const Animation* animation, float time) const {
    std::vector<Joint> joints;
    joints.reserve(parts.size());
    for (const Part& part : parts) {
        const bool hidden = animation ? animation->hidden[joints.size()] : part.hidden;
        joints.push_back({part.at, part.rotate, part.scale, hidden ? 0 : part.alpha});
    }
    if (animation) {
        for (const Track& track : animation->tracks)
            Apply(joints[track.part], track.property, track.ValueAt(time));
    }

    const Placed root{Affine::From({}, 0, {animation && animation->mirror ? -1.0f : 1.0f, 1})};
    std::vector<Placed> pose(parts.size());
    for (const std::size_t i : parentsFirst) {
        const Placed& parent = parts[i].parent ? pose[*parts[i].parent] : root;
        const Joint& joint = joints[i];
        pose[i] = {parent.transform * Affine::From(joint.at, joint.rotate, joint.scale),
                   std::clamp(parent.alpha * joint.alpha, 0.0f, 1.0f)};
    }
    // Offsets wait until the whole tree is placed, so that each shifts its own part's picture and
    // not the children.
    for (std::size_t i = 0; i < parts.size(); ++i)
        pose[i].transform.origin = pose[i].transform.Apply(parts[i].offset);
    return pose;
}

}  // namespace frostrow
