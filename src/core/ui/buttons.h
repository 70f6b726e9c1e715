#pragma once

#include "engine/ports/input_event.h"
#include "engine/render/image.h"
#include "engine/scene/component.h"

// Small behaviours for the button or toggle of the same object.
namespace frostrow {

// Has it play the sound "button" when it is clicked.
class BtnSound : public Component {
public:
    void Awake() override;
};

// The same; and whenever it appears, a toggle is on if the sound that it stands for is off.
class ButtonSound final : public BtnSound {
public:
    // With neither it stands for the effects.
    bool isMusic = false;
    bool isAll = false;

    void OnEnable() override;
};

// Lights a control while its key is held. At rest it has the opacity that the player chose.
class ButtonColor final : public Component {
public:
    Ref<Image> img;
    KeyCode keyCode = KeyCode::None;
    float maxA = 1;

    void SetColorPointDown();
    void SetColorPointUp() { img->color.a = minA; }

    void Start() override;
    void Update() override;

private:
    float minA = 0;
};

// Grows a tenth while the pointer is over it.
class ButtonEffect final : public Component {
public:
    void EnterMe();
    void ExitMe();

    void Awake() override;
};

// Lets its key click it, as a finger could now: not while it is closed, or under a page.
class KeyButton final : public Component {
public:
    KeyCode keyCode = KeyCode::None;

    void Update() override;
};

// Lets the back key, Escape, click it. Of several, the one that a finger could press now takes the key.
class AndroidBackButton final : public Component {
public:
    void Update() override;
};

// The handler of a button that leads home.
class UI final : public Component {
public:
    void ShowHome();
};

}  // namespace frostrow
