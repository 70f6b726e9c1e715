/*
 * Turns the current runtime's screen into plain data. `Read` goes through the arranged visuals for
 * texts and buttons, and then through the object trees for actors. `Shows` and `Offers` search
 * that snapshot and not the live screen, so after a step they need a new `Read`.
 */
#include "drive/screen_state.h"

#include "core/ui/ui_manager.h"
#include "engine/anim/rig.h"
#include "engine/base/type_name.h"
#include "engine/net/network_transform.h"
#include "engine/path/follower.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "play/rules/layers.h"

namespace frostrow {

namespace {

constexpr std::array kActorLayers{Layer::kPlayer, Layer::kFruit, Layer::kEnemy,
                                  Layer::kFire,   Layer::kIce,   Layer::kPickup};

// What lies in a list counts as in sight while the list does, since it can be scrolled there.
bool IsInSight(const Object& object) {
    const ScrollView* list = object.GetInParents<ScrollView>();
    const Object& shown = list ? list->Owner() : object;
    const Affine toScreen = Screen::SpaceOf(shown) * shown.ToWorld();
    // An axis of zero length means that the object is scaled to nothing, for example folded away,
    // even if its place is on the screen.
    return toScreen.xAxis != Vec2{} && toScreen.yAxis != Vec2{} &&
           toScreen.Apply(Rect::Around({}, shown.Size())).Overlaps({{}, Screen::Size()});
}

template <class... Types>
bool IsOneOf(const Component& component) {
    // True if the component is of at least one of the types, or derived from one.
    return (dynamic_cast<const Types*>(&component) || ...);
}

// The component that makes an actor what it is: its networked one, or else the first that is the game's.
const Component* CharacterOf(const Object& object) {
    const Component* first = nullptr;
    for (const auto& component : object.Components()) {
        // These are passed over before the networked test, so a `NetworkTransform` is not taken
        // for the character, whatever it derives from. An object with nothing else has no
        // character.
        if (IsOneOf<Visual, Collider, Follower, NetworkTransform>(*component)) continue;
        if (IsOneOf<NetworkBehaviour>(*component)) return component.get();
        if (!first) first = component.get();
    }
    return first;
}

void AddActors(const Object& object, std::vector<ScreenState::Actor>& actors) {
    if (!object.IsActiveInHierarchy()) return;
    const Component* character =
        std::ranges::count(kActorLayers, object.layer) > 0 ? CharacterOf(object) : nullptr;
    // Only an object that is no actor is searched further. The descent ends at an actor, so its
    // parts are not listed as actors of their own.
    if (!character) {
        for (const auto& child : object.ChildList()) AddActors(*child, actors);
        return;
    }
    const auto* networked = dynamic_cast<const NetworkBehaviour*>(character);
    const std::vector<Rig*> rigs = object.GetAll<Rig>();
    // Without a networked component, anything on the player layer counts as this device's own;
    // with one, only the local player does.
    actors.push_back({.className = ShortTypeName(typeid(*character)),
                      .position = object.Position(),
                      .animation = rigs.empty() ? "" : rigs.front()->Current(),
                      .mine = object.layer == Layer::kPlayer && (!networked || networked->IsLocalPlayer())});
}

}  // namespace

ScreenState ScreenState::Read() {
    ScreenState state{.scene = Scenes::Active().name, .timeScale = Time::Scale()};
    if (const UIManager* pages = UIManager::Existing()) state.page = pages->GetCurrentPage();
    for (const auto& [visual, placement] : Screen::Arrange()) {
        const auto* label = dynamic_cast<const Label*>(visual);
        // The full name is needed, because `Button` alone means the nested struct here.
        const auto* button = dynamic_cast<const frostrow::Button*>(visual);
        if ((!label && !button) || !IsInSight(visual->Owner())) continue;
        // Either alpha at 0 makes the product 0, and the label is left out as invisible.
        if (label && placement.alpha * label->style.color.a > 0 && !label->Text().empty()) {
            state.texts.push_back(label->Text());
        }
        if (!button) continue;
        // A button with two names gives two entries, so `Offers` finds it by either.
        for (std::string& name : button->Names())
            state.buttons.push_back({std::move(name), button->IsInteractable()});
    }
    for (const Object* root : RootObjects()) AddActors(*root, state.actors);
    return state;
}

bool ScreenState::Shows(std::string_view part) const {
    return std::ranges::any_of(texts,
                               [part](const std::string& text) { return text.find(part) != text.npos; });
}

bool ScreenState::Offers(std::string_view name) const {
    return std::ranges::any_of(
        buttons, [name](const Button& button) { return button.enabled && button.name == name; });
}

}  // namespace frostrow
