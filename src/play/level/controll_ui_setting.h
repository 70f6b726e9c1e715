#pragma once

#include "core/singleton.h"

namespace frostrow {

// The on-screen controls of a local level. Its items are free: they never touch the stock.
class ControllUISetting final : public SceneSingleton<ControllUISetting> {
public:
    // The handlers of the ice, shield and speed buttons.
    void AClick();
    void SheildCLickTutorial();
    void SpeedClickTutorial();

    // Shows the direction buttons or the joystick, as the stored setting says.
    void Start() override;

    Ref<Object> button;
    Ref<Object> joystic;
    // Only then does the ice button act; and a win earns no stars.
    bool isTutorial = false;
    // The character clears this around an ice action.
    bool canClick = true;
};

}  // namespace frostrow
