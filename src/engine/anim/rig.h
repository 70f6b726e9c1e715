#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/anim/rig_data.h"
#include "engine/render/renderer.h"
#include "engine/scene/signal.h"

namespace frostrow {

enum class Loop : bool { No, Yes };

// Plays and draws a rig of assets/rigs: a cell to every 128 of its pixels in the world, a unit to each on
// a canvas. It keeps time, completes and fires events whether or not anything is drawn.
class Rig final : public Renderer {
public:
    static constexpr float kPixelsPerCell = 128;

    // A rig that cannot be loaded is logged and shows nothing.
    explicit Rig(const std::string& name);

    // Reads the file now, so that no later frame has to.
    static const RigData& Preload(const std::string& name);

    // Starts the animation from its beginning. `onComplete` runs at its end, or at the end of every cycle,
    // until another is played; pass it through Bind unless its owner outlives the rig. An unknown name is
    // logged and changes nothing.
    void Play(std::string_view animationName, Loop loop, std::function<void()> onComplete = {});
    // The same with a time scale, but nothing at all happens if that animation is the current one.
    void PlayUnlessCurrent(std::string_view animationName, Loop loop, float speed,
                           std::function<void()> onComplete = {});

    // The name played last; empty at first.
    const std::string& Current() const { return current; }
    bool Has(std::string_view animationName) const { return data.animations.contains(animationName); }
    const RigData& Data() const { return data; }
    void SetSkin(std::string_view skin);

    void Draw(const Brush& brush) const override;
    // Every pose at every key of every animation, in the skin that it wears.
    void Foresee(const Brush& brush) const override;

    float timeScale = 1;
    // Keeps playing while the game is paused.
    bool unscaled = false;
    // Leaves fading copies of itself behind.
    bool ghostTrail = false;
    Color tint;
    // The named events of the playing animation.
    Signal<const std::string&> event;

private:
    struct Ghost {
        Affine toWorld;
        const RigData::Animation* animation;
        float time;
        float age = 0;
    };

    void Animate() override;
    void OnDisable() override { ghosts.clear(); }
    void Advance(float seconds);
    void AgeGhosts(float seconds);
    void DrawPose(const Brush& brush, const Affine& local, const RigData::Animation* shown, float at,
                  Color color) const;

    std::string name;
    const RigData& data;
    const std::vector<std::string>* pictures;
    std::string current;
    const RigData::Animation* animation = nullptr;
    std::function<void()> completed;
    Loop looping = Loop::No;
    double time = 0;
    // Events up to this time of the cycle have fired.
    double firedUntil = -1;
    bool finished = false;
    // Counts the calls of Play, so that a callback which plays another animation is noticed.
    unsigned plays = 0;
    std::deque<Ghost> ghosts;
    mutable bool foreseen = false;
};

}  // namespace frostrow
