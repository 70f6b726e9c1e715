/*
 * Shows and hides a panel by running a named clip as a sequence, one at a time. Hiding keeps the
 * object active until its clip ends, which is why the active state alone does not tell whether a
 * panel is staying.
 */
#include "core/ui/ui_panel.h"

#include "engine/scene/time.h"

namespace frostrow::GameTool {

void UIPanel::SetVisible(bool visible, bool immediate) {
    // A hiding panel is still active, so the check below would otherwise take it for shown
    // already.
    if (visible && IsHiding()) DeActive();
    if (Owner().IsActive() == visible) return;
    if (visible) Owner().SetActive(true);
    // Something on the panel may have turned the page again as it woke.
    if (visible && (!Owner().IsActive() || IsHiding())) return;

    const std::string& clip = visible ? show : hide;
    if (!clip.empty() && !immediate && Owner().IsActiveInHierarchy()) return Play(clip);
    // Without a run, the panel still takes the clip's final pose.
    if (!clip.empty()) clips.at(clip).sample(1);
    if (!visible) DeActive();
}

void UIPanel::Play(const std::string& clip) {
    playing.Stop();
    currentClip = clip;
    playing = StartSequence(RunCurrentClip());
}

void UIPanel::PlayClip(const std::string& clip) {
    if (!IsPlaying()) Play(clip);
}

Sequence UIPanel::Run(Clip clip) {
    // A clip of length 0 skips the loop, and with it the division.
    for (float position = 0; position < clip.length; position += Time::UnscaledDelta()) {
        clip.sample(position / clip.length);
        co_await NextFrame();
    }
    clip.sample(1);
}

Sequence UIPanel::RunCurrentClip() {
    co_await Run(clips.at(currentClip));
    if (currentClip == hide) DeActive();
}

}  // namespace frostrow::GameTool
