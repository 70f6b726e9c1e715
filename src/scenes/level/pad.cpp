/*
 * Builds the on-screen controls: a cross of buttons and a joystick for moving, and three action
 * buttons. The cross feeds the virtual axes of Input by itself, while what the action buttons do
 * is left for the caller to connect. Each builder adds its see-through pictures to one shared
 * list, so that BuildPad can give them the player's opacity in a single pass. The order of kArrows
 * runs through it all: the axes, the joystick's effect and Pad::Arrow find an arrow by its index.
 */
#include "scenes/level/pad.h"

#include "core/data/game_data.h"
#include "core/ui/buttons.h"
#include "engine/ui/input.h"
#include "play/level/control_effects.h"
#include "scenes/level/board.h"

namespace frostrow {

using namespace Kit;

namespace {

using Images = std::vector<Ref<Image>>;

// Shared by the cross and the joystick, which lie on top of each other; BuildPad hides neither.
constexpr Place kMovePlace = BottomLeft(190, 220, 350, 350);
constexpr float kArrowSize = 124;
// From the middle of the cross to that of an arrow. An arrow spans 52 to 176, which leaves a gap
// of 104 in the middle and just fills the 350 of the place.
constexpr float kArrowReach = 114;

struct Arrow {
    const char* name;
    Direction direction;
    // Of a picture that points up.
    float rotation;
    // Lights the arrow's button; it is not connected to an axis here.
    KeyCode key;
};

// In the order of EffectJoystic's arrows, which puts opposites side by side.
constexpr std::array<Arrow, 4> kArrows{{{"Up", Direction::dir_Up, 0, KeyCode::Up},
                                        {"Down", Direction::dir_Down, 180, KeyCode::Down},
                                        {"Left", Direction::dir_Left, 90, KeyCode::Left},
                                        {"Right", Direction::dir_Right, 270, KeyCode::Right}}};

// `reach` is the distance from the parent's middle: Up with 114 lands at (0, 114). Rotations run
// anticlockwise, so 90 turns the upward picture to the left.
Image& AddArrow(Node parent, const std::string& picture, const Arrow& arrow, float reach, float size) {
    Image& image = AddPicture(parent, picture, {Step(arrow.direction) * reach, {size, size}});
    image.Owner().SetRotation(arrow.rotation);
    return image;
}

void LightWhileHeld(Button& button, Image& image, KeyCode key) {
    ButtonColor& colour = button.Owner().Add<ButtonColor>();
    colour.img = image;
    colour.keyCode = key;
    button.pressed.Connect(colour, [&colour] { colour.SetColorPointDown(); });
    button.released.Connect(colour, [&colour] { colour.SetColorPointUp(); });
}

// When one of the two is let go, the other takes over if a finger is still on it.
void DriveAxis(Axis axis, Button& negative, Button& positive) {
    // The latest press wins. With Left held at -1, pressing Right sets 1; letting Right go sets -1
    // again if Left is still down, and 0 if not. Letting Left go first keeps the 1, since Right is
    // then the opposite that is down.
    const auto drive = [axis](Button& button, float value, Ref<Button> opposite) {
        button.pressed.Connect(button, [axis, value] { Input::SetVirtualAxis(axis, value); });
        button.released.Connect(button, [axis, value, opposite] {
            Input::SetVirtualAxis(axis, opposite && opposite->IsDown() ? -value : 0);
        });
    };
    drive(negative, -1, positive);
    drive(positive, 1, negative);
}

Object& AddDirectionButtons(Node parent, Images& translucent) {
    Object& cross = AddBox(parent, "DirectionButtons", kMovePlace);
    std::vector<Button*> buttons;
    for (const Arrow& arrow : kArrows) {
        Image& image = AddArrow(cross, "pad/arrow", arrow, kArrowReach, kArrowSize);
        buttons.push_back(&MakeButton(image).Named(cross.name + "." + arrow.name));
        LightWhileHeld(*buttons.back(), image, arrow.key);
        translucent.emplace_back(image);
    }
    // The indexes are those of kArrows, with the negative direction first: Down and Up, then Left
    // and Right.
    DriveAxis(Axis::Vertical, *buttons[1], *buttons[0]);
    DriveAxis(Axis::Horizontal, *buttons[2], *buttons[3]);
    return cross;
}

Joystick& AddJoystick(Node parent, Images& translucent) {
    Joystick& stick = AddBox(parent, "Joystick", kMovePlace).Add<Joystick>();
    translucent.emplace_back(AddPicture(stick, "pad/stick_base", Fill(20)));

    auto& effect = stick.Owner().Add<EffectJoystic>();
    for (const Arrow& arrow : kArrows) {
        // Has to follow the order of kArrows, which is the one that EffectJoystic expects.
        effect.img.emplace_back(AddArrow(stick, "pad/stick_arrow", arrow, 122, 64));
        translucent.push_back(effect.img.back());
    }
    // The knob is not put in the translucent list, so it keeps its full opacity.
    stick.knob = AddPicture(stick, "pad/stick_knob", At(0, 0, 140, 140)).Owner();
    return stick;
}

Button& AddAction(Node parent, std::string name, const std::string& icon, Place place, KeyCode key,
                  Images& translucent) {
    Image& disc = AddPicture(parent, "pad/action", place);
    disc.Owner().name = std::move(name);
    AddPicture(disc, icon, {.stretch = {0.62f, 0.62f}});
    // Only the disc fades with the player's setting; the icon on it does not.
    translucent.emplace_back(disc);

    Button& button = MakeButton(disc);
    // Acts as soon as a finger lands, without waiting for it to lift.
    button.clicksOnPress = true;
    LightWhileHeld(button, disc, key);
    return button;
}

// An item button that its key presses too, with that key's cap on its shoulder.
Button& AddItem(Node parent, std::string name, const std::string& icon, Place place, KeyCode key,
                const char* letter, Images& translucent) {
    Button& button = AddAction(parent, std::move(name), icon, place, key, translucent);
    // The key given to AddAction only goes to the lighting; this component is what lets it press
    // the button.
    button.Owner().Add<KeyButton>().keyCode = key;
    Image& cap = AddPicture(button, "ui/keycap", TopLeft(20, -18, 58, 58));
    AddText(cap, letter, Inset(8, 4, 8, 12), Ink(32));
    return button;
}

}  // namespace

// Relies on the arrows being the first children of the cross, in the order of kArrows. Children
// added after them, such as a drag handle, do no harm.
Object& Pad::Arrow(Direction direction) const {
    return *directionButtons.Children().at(EffectJoystic::ArrowOf(direction));
}

// The braces matter: their items are evaluated from left to right, so `images` at the end is read
// after the five controls have filled it.
Pad BuildPad(Node parent) {
    Images images;
    Pad pad{
        AddDirectionButtons(parent, images),
        AddJoystick(parent, images),
        AddAction(parent, "IceButton", "icon/ice", BottomRight(-175, 175, 250, 250), KeyCode::Space, images),
        AddItem(parent, "ShieldButton", "icon/shield", BottomRight(-245, 385, 140, 140), KeyCode::Q, "Q",
                images),
        AddItem(parent, "SpeedButton", "icon/speed", BottomRight(-95, 405, 140, 140), KeyCode::E, "E",
                images),
        images};
    // Changes only the alpha, and only once; a later change of the setting has to go through Pad's
    // list.
    for (const Ref<Image>& image : images) image->color.a = GameData::Opacity();
    for (Object* control : {&pad.directionButtons, &pad.joystick.Owner(), &pad.ice.Owner(),
                            &pad.shield.Owner(), &pad.speed.Owner()})
        KeepSceneryClearOf(*control);
    return pad;
}

// The number starts at 0, and the caller keeps the label to update it.
Label& AddStock(Button& itemButton) {
    Image& capsule = AddPicture(itemButton, "ui/pill", BottomRight(-26, 16, 72, 48));
    return AddText(capsule, "0", Inset(8, 0, 8, 0), Outlined(32));
}

}  // namespace frostrow
