#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "services/analytics/orvo_analytic.h"

namespace frostrow::WLanKorvel {

// Fits the pause page to the game that is being played.
class PauseUIWLan final : public Component {
public:
    Ref<Button> btnReturnRoom;
    // A versus map may lack the one-player layout.
    Ref<Object> panel1Player;
    Ref<Object> panel2Player;
    Ref<Button> skip1;

private:
    void OnEnable() override;
    void OnDisable() override;
};

// The editor of the control pad: its size, opacity and scheme, and the places of its controls.
class SettingControlUIWLan final : public Component {
public:
    // Values of GameData::ButtonControlValue.
    static constexpr int kJoystick = 0;
    static constexpr int kButtons = 2;

    void SellectControl(int value);
    void Save();
    // Restores and stores the layout of the first run.
    void Default();

    Ref<Slider> size;
    Ref<Slider> opacity;
    // A check mark for each scheme. An entry may be empty.
    std::vector<Ref<Object>> checkControl;

private:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    void CheckControl();
    void ShowStoredValues();
    void Report(ButtonID button) const;

    Details details;
};

}  // namespace frostrow::WLanKorvel
