/*
 * Fades a full-screen image in and out around scene changes, and stores a typed level number.
 * Arriving and leaving share one alpha ramp.
 */
#include "core/ui/scene_fader.h"

#include "core/data/game_data.h"
#include "core/events/event_dispatcher.h"
#include "engine/base/text.h"
#include "engine/scene/time.h"

namespace frostrow::GameTool {

Sequence SceneFader::Arrive() {
    co_await FadeAlpha(1, 0);
    fadeOutUIImage->SetEnabled(false);
}

Sequence SceneFader::Leave(std::string sceneName) {
    fadeOutUIImage->SetEnabled(true);
    co_await FadeAlpha(0, 1);
    // Listeners go only after the fade, so they still hear events while the picture darkens.
    EventDispatcher::ClearAllListener();
    Scenes::Load(sceneName);
}

Sequence SceneFader::FadeAlpha(float from, float to) {
    for (float gone = 0; gone < fadeSpeed; gone += Time::Delta()) {
        fadeOutUIImage->color.a = Lerp(from, to, gone / fadeSpeed);
        co_await NextFrame();
    }
    // The loop stops short of the end value, and with a fadeSpeed of 0 it never runs.
    fadeOutUIImage->color.a = to;
}

void LoadLevel::SaveData() {
    if (const std::optional<int> level = ParseInt(inputField->Text())) GameData::LevelUnlock.Set(*level);
}

}  // namespace frostrow::GameTool
