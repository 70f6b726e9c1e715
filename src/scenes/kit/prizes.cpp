/*
 * Builds the pieces of the prize and shop pages from the kit's pictures, rigs and buttons, each
 * placed in the parent it is given. Toned picks the coloured variants, and the coin button starts
 * as a video button whose label is then moved aside.
 */
#include "scenes/kit/prizes.h"

#include "engine/scene/tween.h"

namespace frostrow::Kit {
namespace {

class Leap final : public Component {
public:
    void OnEnable() override {
        constexpr float kFirstScale = 0.3f;
        constexpr float kSeconds = 0.35f;
        // Needed on each run: the last leap left the scale at 1, so without this nothing would
        // move. The leap ends at 1 whatever scale the object had before.
        Owner().SetScale(kFirstScale);
        Tween::Scale(Owner(), 1, kSeconds).With(Ease::OutBack).Unscaled();
    }
};

}  // namespace

Object& AddRays(Node parent, Place place) {
    Object& shine = AddBox(parent, "Rays", place);
    AddPicture(shine, "ui/glow", Fill()).color = Colour("yellow");
    Image& rays = AddPicture(shine, "ui/rays", Fill());
    rays.color = Colour("yellow");
    Spin(rays, 16);
    return shine;
}

Object& AddCard(Node parent, Place place, Tone tone) {
    return AddPicture(parent, Toned("ui/card", tone), place).Owner();
}

Object& AddTick(Node parent, Vec2 position, float size) {
    Image& disc = AddPicture(parent, Toned("ui/round", Tone::Green), At(position.x, position.y, size, size));
    AddPicture(disc, "icon/check", {.position = {0, size * 0.03f}, .stretch = {0.62f, 0.62f}});
    return disc.Owner();
}

Rig& AddSkinFigure(Node parent, int skin, Vec2 position, float scale) {
    Rig& figure = AddRig(parent, "hero", "idle_xuong", At(position.x, position.y), scale);
    figure.SetSkin(std::to_string(skin));
    return figure;
}

Button& AddVideoButton(Node parent, const Caption& caption, Place place) {
    return AddButton(parent, caption, place, Tone::Purple, "icon/video");
}

Button& AddCoinVideoButton(Node parent, Place place) {
    Button& button = AddVideoButton(parent, "0", place);
    Object& amount = LabelOf(button).Owner();
    const float coin = place.size.y * 0.5f;
    AddPicture(*amount.Parent(), "icon/coin", Right(-coin, 0, coin, coin));
    // Clears room for the coin with the label's left edge unmoved: at a height of 120 the coin is
    // 60, the label loses 66 and its centre goes 33 left.
    amount.size.x -= coin * 1.1f;
    amount.SetLocalPosition(amount.LocalPosition() - Vec2{coin * 0.55f, 0});
    return button;
}

void LeapsIn(Node node) { node.object.Add<Leap>(); }

}  // namespace frostrow::Kit
