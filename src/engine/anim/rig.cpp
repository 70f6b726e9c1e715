/*
 * Plays keyframed rigs and draws them as one picture per part. Rig data is loaded once per name
 * into a shared library, and each Rig refers to it while keeping its own clock, skin and ghosts.
 * Animate moves the clock and fires events and callbacks; Draw only reads that state, so playback
 * does not depend on visibility. Foresee walks through the poses ahead of time, skipping
 * combinations already covered in the same frame.
 */
#include "engine/anim/rig.h"

#include <algorithm>
#include <set>

#include "engine/ports/assets.h"
#include "engine/scene/log.h"
#include "engine/scene/runtime.h"
#include "engine/scene/time.h"

namespace frostrow {
namespace {

// A ghost every 0.06 s with a life of 0.24 s makes a trail of about four.
constexpr float kGhostInterval = 0.06f;
constexpr float kGhostLife = 0.24f;
constexpr Color kGhostTint{0.6f, 0.85f, 1, 0.3f};
// No rig reaches farther from its origin, in its pixels.
constexpr Vec2 kLargestRig{768, 768};

struct RigLibrary {
    // A map leaves its entries in place as others are added, which the references held by rigs
    // rely on.
    std::map<std::string, RigData> rigs;
    // The rigs, skins and scales on the screen that were foreseen in that frame: one of each is enough.
    std::uint64_t foreseenIn = 0;
    std::set<std::tuple<const RigData*, const std::vector<std::string>*, long, long>> foreseen;
};

}  // namespace

// The members are initialised in their declared order, so data must stay declared before pictures.
Rig::Rig(const std::string& name) : name(name), data(Preload(name)), pictures(&data.skins.at("")) {}

const RigData& Rig::Preload(const std::string& name) {
    const auto [entry, isNew] = Static<RigLibrary>().rigs.try_emplace(name);
    RigData& rig = entry->second;
    if (isNew) {
        // Remains when loading fails, so the constructor still finds the default skin. The entry
        // itself remains too, and a failed file is not read again.
        rig.skins[""];
        Log::Guard("rig", [&] { rig = LoadRig(Use<Assets>(), name); });
    }
    return rig;
}

void Rig::Play(std::string_view animationName, Loop loop, std::function<void()> onComplete) {
    const auto found = data.animations.find(animationName);
    if (found == data.animations.end())
        return Log::Error("The rig {} has no animation \"{}\"", name, animationName);
    current = animationName;
    animation = &found->second;
    completed = std::move(onComplete);
    looping = loop;
    time = 0;
    // Below 0, so that an event at time 0 fires as well.
    firedUntil = -1;
    finished = false;
    ++plays;
}

void Rig::PlayUnlessCurrent(std::string_view animationName, Loop loop, float speed,
                            std::function<void()> onComplete) {
    // This holds for a finished animation too: it stays on its last pose and is not restarted.
    if (animationName == current) return;
    Play(animationName, loop, std::move(onComplete));
    timeScale = speed;
}

void Rig::SetSkin(std::string_view skin) {
    const auto found = data.skins.find(skin);
    if (found == data.skins.end()) return Log::Error("The rig {} has no skin \"{}\"", name, skin);
    pictures = &found->second;
}

void Rig::Animate() {
    const float delta = unscaled ? Time::UnscaledDelta() : Time::Delta();
    // Ghosts keep ageing after the trail is switched off, until the last has faded.
    if (ghostTrail || !ghosts.empty()) AgeGhosts(delta);
    // Without forward time nothing advances, so a pause fires no events.
    if (animation && !finished && delta * timeScale > 0) Advance(delta * timeScale);
}

void Rig::Advance(float seconds) {
    const unsigned play = plays;
    time += seconds;
    // Each step covers the times after the old mark up to the new one. The tolerance lets an event
    // that rounding puts just ahead fire now, and the moved mark keeps it from firing again next
    // frame.
    const double from = std::exchange(firedUntil, time + Time::kTolerance);
    for (const RigData::Event& due : animation->events) {
        if (due.time > from && due.time <= firedUntil) event.Emit(due.name);
        // A listener has called Play, which reset the clock; going on would apply this animation's
        // end to the new one.
        if (play != plays) return;
    }
    if (time + Time::kTolerance < animation->length) return;

    finished = looping == Loop::No;
    // A looping animation of length 1 that reaches 2.3 goes on from 0.3. The skipped cycle is
    // dropped, so the callback runs once for this step.
    time = finished ? animation->length : std::fmod(time - animation->length, animation->length);
    // Events in the part of the new cycle already entered fire with the next step, as the mark is
    // below 0 again.
    firedUntil = -1;
    // A copy, since the callback may play the next animation.
    if (const std::function<void()> callback = completed) callback();
}

void Rig::AgeGhosts(float seconds) {
    for (Ghost& ghost : ghosts) ghost.age += seconds;
    while (!ghosts.empty() && ghosts.front().age >= kGhostLife) ghosts.pop_front();
    // The newest ghost is at the back, so its age is the time since the last one was left.
    if (ghostTrail && (ghosts.empty() || ghosts.back().age >= kGhostInterval)) {
        ghosts.push_back({Owner().ToWorld(), animation, static_cast<float>(time)});
    }
}

void Rig::Draw(const Brush& brush) const {
    // On a canvas a pixel is a unit; in the world 256 pixels make 2 cells.
    const Affine toUnits = Affine::From({}, 0, Vec2{1, 1} / (brush.OnCanvas() ? 1 : kPixelsPerCell));
    if (!brush.Shows(Rect::Around({}, kLargestRig), toUnits)) return;

    for (const Ghost& ghost : ghosts) {
        // A ghost on the rig's own spot would only tint it, so a rig that stands still shows none.
        if (ghost.toWorld.origin == Position()) continue;
        // The inverse cancels the rig's present place, leaving the ghost where it was left. At an
        // age of 0.12 s half of its life is gone, and its alpha is 0.15.
        DrawPose(brush, Owner().ToWorld().Inverse() * ghost.toWorld * toUnits, ghost.animation, ghost.time,
                 kGhostTint.WithAlpha(kGhostTint.a * (1 - ghost.age / kGhostLife)));
    }
    // Drawn last, so the rig covers its ghosts.
    DrawPose(brush, toUnits, animation, static_cast<float>(time), tint);
}

void Rig::Foresee(const Brush& brush) const {
    // Each rig does this once, even if its skin changes later.
    if (std::exchange(foreseen, true)) return;
    RigLibrary& library = Static<RigLibrary>();
    // The first call in a new frame empties the set, so duplicates are only skipped within one
    // frame.
    if (std::exchange(library.foreseenIn, Time::Frame()) != Time::Frame()) library.foreseen.clear();
    // Rounding lets nearly equal scales count as one: 0.501 and 0.504 both become 50.
    const auto hundredths = [](Vec2 axis) { return std::lround(axis.Length() * 100); };
    const Affine& toScreen = brush.ToScreen();
    if (!library.foreseen.emplace(&data, pictures, hundredths(toScreen.xAxis), hundredths(toScreen.yAxis))
             .second)
        return;
    const Affine toUnits = Affine::From({}, 0, Vec2{1, 1} / (brush.OnCanvas() ? 1 : kPixelsPerCell));
    // The pose with no animation, which a rig shows until its first Play.
    DrawPose(brush, toUnits, nullptr, 0, {});
    for (const auto& [animationName, each] : data.animations) {
        std::vector<float> keys{0, each.length};
        for (const RigData::Track& track : each.tracks) {
            for (const RigData::Keyframe& key : track.keys) keys.push_back(key.time);
        }
        // Sorting brings equal times together, since unique only removes neighbours.
        std::ranges::sort(keys);
        keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
        for (const float at : keys) DrawPose(brush, toUnits, &each, at, {});
    }
}

void Rig::DrawPose(const Brush& brush, const Affine& local, const RigData::Animation* shown, float at,
                   Color color) const {
    const std::vector<RigData::Placed> pose = data.Pose(shown, at);
    for (std::size_t i = 0; i < pose.size(); ++i) {
        // The skin lists its pictures in the order of the pose's parts, so one index serves both.
        // An empty name means the skin has nothing there.
        const std::string& picture = (*pictures)[i];
        if (picture.empty() || pose[i].alpha == 0) continue;
        brush.Picture({.picture = picture, .fit = Fit::Natural}, color.WithAlpha(color.a * pose[i].alpha),
                      local * pose[i].transform);
    }
}

}  // namespace frostrow
