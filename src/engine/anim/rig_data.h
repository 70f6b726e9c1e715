#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/ease.h"
#include "engine/base/math.h"

namespace frostrow {

class Assets;

// A puppet and its animations, as docs/art.md describes the file. Parts are named by their index.
struct RigData {
    struct Part {
        std::string name;
        std::optional<std::size_t> parent;
        Vec2 at;
        Vec2 offset;
        float rotate = 0;
        Vec2 scale{1, 1};
        float alpha = 1;
        bool hidden = false;
    };

    enum class Property { X, Y, Rotate, Scale, ScaleX, ScaleY, Alpha };

    struct Keyframe {
        float time = 0;
        float value = 0;
        Ease ease = Ease::InOut;
    };

    struct Track {
        float ValueAt(float time) const;

        std::size_t part;
        Property property;
        std::vector<Keyframe> keys;
    };

    struct Event {
        float time;
        std::string name;
    };

    struct Animation {
        float length = 0;
        bool mirror = false;
        std::vector<bool> hidden;
        std::vector<Track> tracks;
        std::vector<Event> events;
    };

    // Where a part's picture goes, in the rig's pixels.
    struct Placed {
        Affine transform;
        // 0 for a hidden part.
        float alpha = 1;
    };

    // One entry a part. Without an animation it is the rest pose.
    std::vector<Placed> Pose(const Animation* animation, float time) const;

    std::vector<Part> parts;
    // Every part after its parent.
    std::vector<std::size_t> parentsFirst;
    // The picture of every part by skin; a joint has none. The plain skin has no name.
    std::map<std::string, std::vector<std::string>, std::less<>> skins;
    std::map<std::string, Animation, std::less<>> animations;
};

// Reads rigs/NAME.toml and what it extends. Throws AssetError.
RigData LoadRig(const Assets& assets, const std::string& name);

}  // namespace frostrow
