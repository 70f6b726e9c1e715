#pragma once

#include <string>

#include "core/singleton.h"
#include "engine/render/image.h"
#include "engine/ui/input_field.h"

namespace frostrow::GameTool {

// A plain fade through a colour, for a scene that wants no wipe. It fades in whenever it is switched on.
class SceneFader final : public SceneSingleton<SceneFader> {
public:
    Ref<Image> fadeOutUIImage;
    // The seconds of game time that a whole fade takes.
    float fadeSpeed = 0.8f;

    // Fades out, removes every listener from the event bus, and loads the scene.
    void LoadScene(std::string sceneName) { StartSequence(Leave(std::move(sceneName))); }

    void OnEnable() override { StartSequence(Arrive()); }

private:
    Sequence Arrive();
    Sequence Leave(std::string sceneName);
    Sequence FadeAlpha(float from, float to);
};

// A developer's tool that unlocks the levels up to a typed number.
class LoadLevel final : public Component {
public:
    Ref<InputField> inputField;

    // Any other text changes nothing.
    void SaveData();
};

}  // namespace frostrow::GameTool
