#pragma once

#include "core/singleton.h"
#include "services/analytics/orvo_analytic.h"

namespace frostrow {

// The hints on top of the first level. Once it has started, the game never leads here again.
class Tutorial final : public SceneSingleton<Tutorial> {
public:
    void TextTutorial() { panelTutorial->SetActive(true); }
    void MoveToPointComplete();
    void TutorialCreateIce() { hand->SetActive(false); }
    void ShowItemSpeedButton() { buttonSpeed->SetActive(true); }
    Sequence ShowItemShieldButton();
    void Skip();

    void Start() override;

    // The ring round the first direction button to press.
    Ref<Object> buttonleft;
    Ref<Object> hand;
    Ref<Object> buttonShield;
    Ref<Object> buttonSpeed;
    Ref<Object> panelTutorial;

private:
    Details details;
};

// A button that explains the controls, with a hand that invites the press.
class TutorialButton final : public Component {
public:
    void ClickTutorial();

    Ref<Object> panel;
    Ref<Object> hand;
    // The hand of the hints. The tutorial points with one hand at a time, and that one goes first.
    Ref<Object> hintHand;

private:
    void Start() override;
    void LateUpdate() override;

    bool invites = false;
};

// The cell that the player is first asked to walk to.
class PointMoveTutorial final : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
};

// Revives the player, unasked, once it has shown long enough to be read.
class ReviveTutorial final : public Component {
private:
    void OnEnable() override;
};

// Goes home shortly after it is shown.
class VictoryTutorial final : public Component {
private:
    void OnEnable() override;
};

}  // namespace frostrow
