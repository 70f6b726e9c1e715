/*
 * Builds the pressable parts of a page and connects them to functions that redraw them when their
 * state changes. AddButton and AddIconButton share one dressed body and put their content on its
 * face, so that caption and icon move and fade together. MakeButton draws nothing of its own and
 * instead scales and pales what it is given.
 */
#include "core/ui/buttons.h"

#include "scenes/kit/kit.h"

namespace frostrow::Kit {
namespace {

// The face of a button stands above its lip, and sinks when pressed.
constexpr float kFaceUp = 6;
constexpr float kFaceDown = -3;
constexpr float kPressedScale = 0.94f;
constexpr float kDisabledAlpha = 0.6f;

struct Dressed {
    Button& button;
    Object& face;
};

Dressed AddDressedButton(Node parent, const std::string& shape, Place place, Tone tone) {
    Image& body = AddPicture(parent, shape, place);
    Button& button = body.Owner().Add<Button>();
    button.Owner().Add<ButtonEffect>();
    Object& face = AddBox(button, "Face");
    // The shape is copied because this runs again when the caller's string may be long gone. The
    // three objects are held by reference and have to live as long as the connection.
    const auto dress = [&body, &button, &face, shape, tone] {
        body.picture =
            Toned(button.IsDown() ? shape + "_pressed" : shape, button.IsInteractable() ? tone : Tone::Grey);
        face.SetLocalPosition({0, button.IsDown() ? kFaceDown : kFaceUp});
        face.alpha = button.IsInteractable() ? 1 : kDisabledAlpha;
    };
    // Run once by hand, since the signal tells of changes and the first look would lack its tone.
    dress();
    button.stateChanged.Connect(face, dress);
    return {button, face};
}

}  // namespace

Button& AddButton(Node parent, const Caption& caption, Place place, Tone tone, const std::string& icon) {
    const auto [button, face] = AddDressedButton(parent, "ui/button", place, tone);
    const float height = button.Owner().Size().y;
    // A height of 100 gives a margin of 22 and an icon of 62 centred 53 from the left; the caption
    // then starts at 90.2.
    const float margin = height * 0.22f;
    const float iconSize = icon.empty() ? 0 : height * 0.62f;
    const bool iconOnly = !icon.empty() && caption.text.empty();
    if (!icon.empty()) {
        AddPicture(
            face, icon,
            iconOnly ? At(0, 0, iconSize, iconSize) : Left(margin + iconSize / 2, 0, iconSize, iconSize));
    }
    // An icon alone gets no label, so LabelOf has nothing to find on such a button.
    if (!iconOnly)
        AddText(face, caption, Inset(margin + iconSize * 1.1f, 12, margin, 12), Outlined(height * 0.4f));
    return button;
}

Button& AddIconButton(Node parent, const std::string& icon, Place place, Tone tone) {
    const auto [button, face] = AddDressedButton(parent, "ui/round", place, tone);
    AddPicture(face, icon, {.position = {0, -2}, .stretch = {0.6f, 0.6f}});
    return button;
}

Button& MakeButton(Node node) {
    Button& button = node.object.Add<Button>();
    // Press and release multiply and divide by the same 0.94, so the object's own scale survives a
    // pair of them: 1.5 dips to 1.41 and returns.
    button.pressed.Connect(button,
                           [&object = node.object] { object.SetScale(object.Scale() * kPressedScale); });
    button.released.Connect(button,
                            [&object = node.object] { object.SetScale(object.Scale() / kPressedScale); });
    button.stateChanged.Connect(
        button, [&button] { button.Owner().alpha = button.IsInteractable() ? 1 : kDisabledAlpha; });
    return button;
}

Toggle& AddSwitch(Node parent, Place place, bool onMeansOff) {
    Image& image = AddPicture(parent, "ui/switch_off", place);
    Toggle& toggle = image.Owner().Add<Toggle>();
    const auto dress = [&image, &toggle, onMeansOff] {
        // Equal values mean off: a toggle that is on with onMeansOff set shows the off picture.
        image.picture = toggle.IsOn() != onMeansOff ? "ui/switch_on" : "ui/switch_off";
    };
    dress();
    toggle.stateChanged.Connect(image, dress);
    return toggle;
}

Button& AddCloseButton(Node panel) {
    return AddIconButton(panel, "icon/close", TopRight(-36, -36, 104, 104), Tone::Red);
}

}  // namespace frostrow::Kit
