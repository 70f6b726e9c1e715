#pragma once

#include <string>

#include "engine/scene/object.h"

namespace frostrow {

// Sets the room manager up for one player on that campaign level. False when the scene has no manager.
bool PrepareSoloLevel(int level);
// Covers the screen, and then starts the prepared level as a host.
void LaunchSoloLevel(const std::string& scenePath);

// The home screen's Play and Skip buttons.
class PlayLevelNow final : public Component {
public:
    void LevelClick();
    // Unlocks and launches the next level for a video.
    void SkipLevel();
    // Launches the highest unlocked level.
    void SettingNetWorkManager();

    void Start() override;

    // The hint at the Play button, and the veil around it.
    Ref<Object> levelHandTut;
    Ref<Object> levelHandTutBG;

private:
    void ShowHint(bool shown);
};

}  // namespace frostrow
