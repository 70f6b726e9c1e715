/*
 * Sets the look of three separate things: the joystick's arrows, a pad control being dragged and a
 * trail. The stored opacity serves as the alpha of an arrow at rest.
 */
#include "play/level/control_effects.h"

#include "core/data/game_data.h"
#include "play/level/networked_level.h"

namespace frostrow {

int EffectJoystic::ArrowOf(Direction direction) {
    // Indexed by the value of the direction: value 0 gives arrow 2, which is left, and value 2
    // gives arrow 0, which is up.
    constexpr std::array<int, kDirections.size()> kArrows{2, 3, 0, 1};
    return kArrows[static_cast<std::size_t>(direction)];
}

void EffectJoystic::Start() { minA = GameData::Opacity(); }

void EffectJoystic::SetColor(int arrow) {
    for (int i = 0; i < std::ssize(img); ++i) {
        if (i == arrow) minA = GameData::Opacity();
        img[i]->color.a = i == arrow ? maxA : minA;
    }
}

void EffectJoystic::SetDefaultColor() {
    for (const Ref<Image>& arrow : img) arrow->color.a = minA;
}

void UIDragButton::Drag(Vec2 pixel) {
    const NetworkedPad* pad = NetworkedPad::Current();
    if (!pad || !pad->isDrag) return;
    // A mouse can be dragged out of the window, where the control could never be picked up again.
    SetPosition(Screen::PositionAt(Rect{{}, Screen::Size()}.Clamp(pixel), Owner()));
}

void LineRendererModify::ChangeGradients(int skin) {
    Trail* trail = Owner().Get<Trail>();
    // The range check also covers an empty list and a negative skin.
    if (trail && skin >= 0 && skin < std::ssize(gradients)) trail->gradient = gradients[skin];
}

}  // namespace frostrow
