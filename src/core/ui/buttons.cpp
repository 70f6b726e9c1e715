/*
 * Ties buttons and toggles to sound, hover, keys and the back key. The key behaviours poll the
 * input in Update and click only a button that is interactable and reachable. Back buttons also
 * share one record per runtime of the frame in which the key was last taken.
 */
#include "core/ui/buttons.h"

#include "core/audio/audio_manager.h"
#include "core/data/game_data.h"
#include "core/ui/ui_manager.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/input.h"

namespace frostrow {
namespace {

constexpr float kHoverScale = 1.1f;

// A click may uncover another back button, which must not take the same press.
struct BackKey {
    std::uint64_t takenInFrame = 0;
};

}  // namespace

void BtnSound::Awake() {
    if (Button* button = Owner().Get<Button>()) button->OnClick("", *this, [] { PlaySound("button"); });
}

void ButtonSound::OnEnable() {
    Toggle* toggle = Owner().Get<Toggle>();
    if (!toggle) return;
    const float volume = isMusic ? AudioManager::musicVolume() : AudioManager::sfxVolume();
    // isAll wins over isMusic: such a toggle follows the mute state and ignores the volume.
    toggle->ShowOn(isAll ? AudioManager::IsMute() : volume == 0);
}

void ButtonColor::Start() { minA = GameData::Opacity(); }

void ButtonColor::Update() {
    if (Input::WentDown(keyCode)) SetColorPointDown();
    if (Input::WentUp(keyCode)) SetColorPointUp();
}

void ButtonColor::SetColorPointDown() {
    // Read again at each press, so that the release returns to the opacity chosen by then.
    minA = GameData::Opacity();
    img->color.a = maxA;
}

void ButtonEffect::Awake() {
    if (Button* button = Owner().Get<Button>()) {
        button->hovered.Connect(*this, [this](bool over) { over ? EnterMe() : ExitMe(); });
    }
}

void ButtonEffect::EnterMe() { Owner().SetScale(Owner().Scale() * kHoverScale); }

// Undoes EnterMe by division, so the two must come in pairs or the scale drifts.
void ButtonEffect::ExitMe() { Owner().SetScale(Owner().Scale() / kHoverScale); }

void KeyButton::Update() {
    if (!Input::WentDown(keyCode)) return;
    Button* button = Owner().Get<Button>();
    if (button && button->IsInteractable() && button->IsReachable()) button->Click();
}

void AndroidBackButton::Update() {
    if (!Input::WentDown(KeyCode::Escape) || Static<BackKey>().takenInFrame == Time::Frame()) return;
    Button* button = Owner().Get<Button>();
    if (!button || !button->IsInteractable() || !button->IsReachable()) return;
    // Recorded before the click, because a button which the click uncovers may still have its
    // Update to come in this frame.
    Static<BackKey>().takenInFrame = Time::Frame();
    button->Click();
}

void UI::ShowHome() { UIManager::Instance().ShowPage("SelectMode"); }

}  // namespace frostrow
