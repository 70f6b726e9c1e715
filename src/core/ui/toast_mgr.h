#pragma once

#include <string>

#include "core/singleton.h"
#include "core/ui/ui_panel.h"
#include "engine/ui/label.h"

namespace frostrow {

// Short messages, and the caption of a level. Both appear in the next frame and go by themselves.
class ToastMgr final : public SceneSingleton<ToastMgr> {
public:
    Ref<Object> panel;
    Ref<Label> toastText;
    Ref<Label> textLevel;

    // It takes the place of one that is still showing.
    void Show(std::string message);
    // With `checkModeLevel` the message is a level's number: "5" reads "LEVEL 5" in the current language,
    // and "0" words a caption that is already up as "Tutorial". Without, it is shown as it stands.
    void ShowLevel(std::string message, bool checkModeLevel);
};

// Plays a clip on unscaled time whenever its object is switched on, and then switches it off.
class HideToast final : public Component {
public:
    explicit HideToast(UIPanel::Clip clip) : clip(std::move(clip)) {}

    void DeActive() { Owner().SetActive(false); }

    void OnEnable() override { StartSequence(Play()); }

private:
    Sequence Play();

    UIPanel::Clip clip;
};

// The loading overlay, which leaves after 20 s even if whatever it waits for never ends.
class LoadingPanel final : public Component {
public:
    void OnEnable() override;
};

}  // namespace frostrow
