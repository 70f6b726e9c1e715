/*
 * Builds the plain parts of a page. AddBox copies a Place onto a new child object, and the other
 * parts hang their components on such boxes. Larger parts are nested from smaller ones, so what
 * comes back is often an inner piece whose parent is the whole. Later children lie in front, so
 * the order of the calls decides what covers what.
 */
#include "scenes/kit/kit.h"

#include "engine/render/canvas.h"
#include "engine/scene/tween.h"

namespace frostrow::Kit {
namespace {

constexpr float kShadeAlpha = 0.6f;
constexpr float kBarHeight = 40;
constexpr float kRibbonHeight = 120;

}  // namespace

Object& AddCanvas(std::string name, int order) {
    Object& canvas = Object::Create(std::move(name));
    canvas.Add<Canvas>(order).FitScreen();
    return canvas;
}

Object& AddBox(Node parent, std::string name, Place place) {
    Object& box = parent.object.AddChild(std::move(name), place.position);
    box.size = place.size;
    box.anchor = place.anchor;
    box.stretch = place.stretch;
    return box;
}

Image& AddPicture(Node parent, std::string picture, Place place) {
    // The name takes a copy of the picture, which the next line moves from; the other way round
    // the box would lose its name.
    Object& box = AddBox(parent, picture, place);
    return box.Add<Image>(std::move(picture));
}

Label& AddText(Node parent, const Caption& caption, Place place, const TextStyle& style) {
    Label& label = AddBox(parent, "Text", place).Add<Label>(style);
    if (caption.isTerm) {
        label.SetTerm(caption.text);
    } else {
        label.SetText(caption.text);
    }
    return label;
}

Rig& AddRig(Node parent, const std::string& rig, std::string_view animation, Place place, float scale) {
    Rig& added = AddBox(parent, rig, place).Add<Rig>(rig);
    added.Owner().SetScale(scale);
    added.unscaled = true;
    added.Play(animation, Loop::Yes);
    return added;
}

Image& AddBackdrop(Node parent, std::string picture) {
    Image& backdrop = AddPicture(parent, std::move(picture), Fill());
    backdrop.fit = Fit::Cover;
    backdrop.Owner().Add<Blocker>();
    return backdrop;
}

Image& AddShade(Node parent) {
    Object& shade = AddBox(parent, "Shade");
    shade.Add<Blocker>();
    return shade.Add<Image>("", Colour("navy").WithAlpha(kShadeAlpha));
}

Label& LabelOf(Node node) { return *node.object.GetAll<Label>().at(0); }

Slider& AddSlider(Node parent, Place place, float min, float max) {
    constexpr float kKnob = 72;
    Slider& slider = AddBox(parent, "Slider", place).Add<Slider>(min, max);
    // The fill is half a knob, 36, narrower than the slider: 364 on one of 400. The knob is added
    // after it and so lies in front.
    slider.fill = AddBar(slider, {.size = {-kKnob / 2, kBarHeight}, .stretch = {1, 0}}, Tone::Blue);
    slider.knob = AddPicture(slider, "ui/knob", At(0, 0, kKnob, kKnob)).Owner();
    return slider;
}

Image& AddBar(Node parent, Place place, Tone tone) {
    // The inner call makes the track and the outer one the fill inside it, so the fill is what
    // comes back.
    return AddPicture(AddPicture(parent, "ui/bar_track", place), Toned("ui/bar_fill", tone), Fill());
}

Label& AddCounter(Node parent, const std::string& icon, Place place) {
    // Read from the place and not from the finished box, so the place must give a height itself.
    // At 60 the icon is 75 across, centred 21 from the left, and sticks out 16.5 past the capsule.
    const float height = place.size.y;
    Image& capsule = AddPicture(parent, "ui/pill", place);
    AddPicture(capsule, icon, Left(height * 0.35f, 0, height * 1.25f, height * 1.25f));
    return AddText(capsule, "0", Inset(height, 0, height * 0.35f, 0), Outlined(height * 0.55f));
}

InputField& AddInput(Node parent, const Caption& placeholder, Place place, std::size_t maxCharacters) {
    InputField& field = AddPicture(parent, "ui/well", place).Owner().Add<InputField>(maxCharacters);
    Label& hint = AddText(field, placeholder, Inset(44, 0, 30, 0), Ink(40, Align::Left));
    hint.style.color = Colour("slate");
    field.placeholder = hint.Owner();
    field.label = AddText(field, "", Inset(30, 0, 30, 0), Ink(44, Align::Left));
    return field;
}

ScrollView& AddScroll(Node parent, Place place, Axis axis, float length) {
    ScrollView& view = AddBox(parent, "Scroll", place).Add<ScrollView>(axis);
    // The length runs along the scrolling axis, and the other side stretches with the view.
    view.content = AddBox(view, "Content",
                          axis == Axis::Horizontal ? Place{.size = {length, 0}, .stretch = {0, 1}}
                                                   : Place{.size = {0, length}, .stretch = {1, 0}});
    view.ScrollTo(0);
    return view;
}

Label& AddRibbon(Node parent, const Caption& title, Place place, Tone tone) {
    return AddText(AddPicture(parent, Toned("ui/ribbon", tone), place), title, Inset(76, 10, 76, 28),
                   Outlined(54));
}

Object& AddPanel(Node parent, const Caption& title, Vec2 size, Tone tone) {
    Object& panel = AddPicture(parent, "ui/panel", At(0, 0, size.x, size.y)).Owner();
    // The ribbon leaves 220 of the width free but stops at 760: a panel of 800 gets 580, one of
    // 1100 gets 760. A panel has to be wider than 220.
    AddRibbon(panel, title, Top(0, -20, std::min(size.x - 220, 760.0f), kRibbonHeight), tone);
    return panel;
}

void Bob(Node node, float height, float seconds) {
    // The goal is counted from where the node stands now, so it must be placed before this call.
    Tween::MoveLocalY(node.object, node.object.LocalPosition().y + height, seconds)
        .With(Ease::InOut)
        .Unscaled()
        .Forever(Tween::Repeat::BackAndForth);
}

void Pulse(Node node, float scale, float seconds) {
    // Relative to the present scale: a node at 0.5 swells to 0.53 with the default of 1.06.
    Tween::Scale(node.object, node.object.Scale() * scale, seconds)
        .With(Ease::InOut)
        .Unscaled()
        .Forever(Tween::Repeat::BackAndForth);
}

void Spin(Node node, float secondsPerTurn) {
    // A whole turn at even speed ends as it began, so the restart does not show.
    Tween::Rotate(node.object, -360, secondsPerTurn)
        .With(Ease::Linear)
        .Unscaled()
        .Forever(Tween::Repeat::Restart);
}

}  // namespace frostrow::Kit
