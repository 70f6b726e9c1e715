#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/object.h"

namespace frostrow::GameTool {

// Switches its object on and off, with a clip for each. Clips run on unscaled time.
class UIPanel final : public Component {
public:
    struct Clip {
        float length = 0;
        // Poses the panel for a progress from 0 to 1.
        std::function<void(float)> sample;
    };

    // Steps a clip from its start to its end.
    static Sequence Run(Clip clip);

    std::map<std::string, Clip> clips;
    // The names of two of those; empty for none.
    std::string show;
    std::string hide;
    // A frozen panel is not hidden by page changes. It thaws whenever it is switched on.
    bool freez = false;

    // Showing a panel that is on its way out shows it anew.
    void SetVisible(bool visible, bool immediate = false);
    void Play(const std::string& clip);
    // The same, unless a clip is playing.
    void PlayClip(const std::string& clip);
    void DeActive() { Owner().SetActive(false); }

    bool IsPlaying() const { return playing.IsRunning(); }
    bool IsHiding() const { return IsPlaying() && currentClip == hide; }

    void OnEnable() override { freez = false; }

private:
    Sequence RunCurrentClip();

    std::string currentClip;
    SequenceHandle playing;
};

}  // namespace frostrow::GameTool

namespace frostrow {

using GameTool::UIPanel;

}  // namespace frostrow
