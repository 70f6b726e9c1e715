#pragma once

#include <vector>

#include "core/events/event_id.h"
#include "core/singleton.h"
#include "engine/render/image.h"
#include "engine/ui/label.h"
#include "play/level/networked_level.h"
#include "services/analytics/orvo_analytic.h"

namespace frostrow::WLanKorvel {

// The on-screen controls of a networked level, in the layout that the player gave them. Its buttons only
// post events; the player's character does the rest.
class ControllUISettingWLan final : public SceneSingleton<ControllUISettingWLan>, public NetworkedPad {
public:
    // The ice button.
    void AClick();
    void SheildCLick();
    void SpeedClick();
    // The same without stock, analytics or locks.
    void SheildCLickTutorial();
    void SpeedClickTutorial();
    // Shows the stocks.
    void IteamAmount();

    // Shows the movement control that the player chose.
    void SetControl();
    void SetOpaccity(float value);
    // From 0, the smallest, to 1.
    void SetSizeButton(float value);
    // Gives the controls their stored opacity, size and places.
    void ShowStoredLayout();

    // Shows or hides the handles by which the controls are dragged.
    void ActiveIconDrag(bool isEnable);

    // Store the controls' places under their objects' names, and restore them.
    void SetTranformButton() const;
    void GetTranformButton();
    void SetDefaultTranformButton() const;
    void GetDefaultTranformButton();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override { isDrag = true; }

    // By GameData::ButtonControlValue. An entry may be empty.
    std::vector<Ref<Object>> movingControl;
    // What follows the opacity, the size and the stored places.
    std::vector<Ref<Image>> imgControl;
    std::vector<Ref<Object>> buttonSize;
    std::vector<Ref<Object>> buttonController;
    std::vector<Ref<Object>> dragHandles;
    Ref<Label> shieldTxt;
    Ref<Label> speedTxt;
    // A level with such a pad records no stars.
    bool isTutorial = false;

private:
    struct Item;

    void Use(const Item& item, bool active);
    void UseForFree(EventID event, bool active);

    Details details;
    // Until the ice button acts again.
    float timeDelay = 0;
};

}  // namespace frostrow::WLanKorvel
