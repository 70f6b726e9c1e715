#pragma once

#include <string>

#include "engine/anim/rig.h"
#include "engine/render/image.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "play/rules/layers.h"
#include "scenes/kit/place.h"
#include "scenes/kit/theme.h"

// The vocabulary in which pages are written. Each word adds a child in front of the earlier ones and
// returns what a component will want to be wired to.
namespace frostrow::Kit {

// An object, or the object of a component.
struct Node {
    Node(Object& object) : object(object) {}
    Node(Component& component) : object(component.Owner()) {}

    Object& object;
};

// A term of assets/text. A plain string is shown as it stands.
struct Term {
    std::string name;
};

struct Caption {
    Caption(Term term) : text(std::move(term.name)), isTerm(true) {}
    Caption(std::string text) : text(std::move(text)) {}
    Caption(const char* text) : text(text) {}

    std::string text;
    bool isTerm = false;
};

Object& AddCanvas(std::string name, int order = Order::kPages);
Object& AddBox(Node parent, std::string name, Place place = Fill());
Image& AddPicture(Node parent, std::string picture, Place place);
Label& AddText(Node parent, const Caption& caption, Place place, const TextStyle& style);
// Plays that animation in a loop, also while the game is paused.
Rig& AddRig(Node parent, const std::string& rig, std::string_view animation, Place place, float scale = 1);

// These two fill the parent and take every press: an opaque picture, and a veil over what lies behind.
Image& AddBackdrop(Node parent, std::string picture);
Image& AddShade(Node parent);

// A chunky button with a caption, an icon or both. LabelOf reaches its caption.
Button& AddButton(Node parent, const Caption& caption, Place place, Tone tone = Tone::Green,
                  const std::string& icon = "");
Button& AddIconButton(Node parent, const std::string& icon, Place place, Tone tone = Tone::Blue);
// Makes anything a button that dips when pressed and pales when it is not interactable.
Button& MakeButton(Node node);
// The first label on or below it.
Label& LabelOf(Node node);

// With `onMeansOff` the switch looks off while the toggle is on, as the mute toggles need.
Toggle& AddSwitch(Node parent, Place place, bool onMeansOff = false);
Slider& AddSlider(Node parent, Place place, float min = 0, float max = 1);
// Returns the part whose `fill` shows the progress; its parent is the whole bar.
Image& AddBar(Node parent, Place place, Tone tone = Tone::Green);
// An icon and a number on a capsule. Returns the number; its parent is the capsule.
Label& AddCounter(Node parent, const std::string& icon, Place place);
InputField& AddInput(Node parent, const Caption& placeholder, Place place, std::size_t maxCharacters);
// Things go into its `content`, which is `length` long and as wide as the view.
ScrollView& AddScroll(Node parent, Place place, Axis axis, float length);

// A ribbon with a title. Returns the title; its parent is the ribbon.
Label& AddRibbon(Node parent, const Caption& title, Place place, Tone tone = Tone::Blue);
// A centred panel with a ribbon across its top edge. Its content keeps 50 from the sides and 110 from the
// top.
Object& AddPanel(Node parent, const Caption& title, Vec2 size, Tone tone = Tone::Blue);
// On the panel's top right corner.
Button& AddCloseButton(Node panel);

// Idle motions, which go on while the game is paused.
void Bob(Node node, float height = 12, float seconds = 1);
void Pulse(Node node, float scale = 1.06f, float seconds = 0.6f);
void Spin(Node node, float secondsPerTurn);

}  // namespace frostrow::Kit
