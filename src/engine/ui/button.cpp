/*
 * Turns presses, drags and releases into signals and clicks, and keeps the list of click handlers.
 * A press sets `down`, and a release does something only if it finds it set, so the several ways
 * to end a press cannot end it twice. A toggle flips first and then runs the handlers, which so
 * see the new state.
 */
#include "engine/ui/button.h"

#include "engine/base/type_name.h"

namespace frostrow {

std::string HandlerName(const std::type_info& owner, std::string_view signature) {
    // Takes what stands between the last "::" and the first closing mark: "&Login::PlayAsGuest]"
    // gives "PlayAsGuest".
    const std::string_view method = signature.substr(signature.rfind("::") + 2);
    return ShortTypeName(owner) + "." + std::string(method.substr(0, method.find_first_of(";])")));
}

Button& Button::OnClick(std::string name, const Trackable& owner, std::function<void()> action) {
    if (!name.empty()) RemoveHandler(name);
    handlers.push_back({std::move(name), owner, std::move(action)});
    return *this;
}

void Button::RemoveHandler(std::string_view name) {
    std::erase_if(handlers, [name](const Handler& handler) { return handler.name == name; });
}

std::vector<std::string> Button::Names() const {
    std::vector<std::string> names;
    for (const Handler& handler : handlers) {
        if (handler.owner && !handler.name.empty()) names.push_back(handler.name);
    }
    return names;
}

void Button::Click() {
    // Goes through a copy, because an action may bind or remove handlers. The owner is checked
    // just before its turn, as an earlier action may have ended it.
    for (const Handler& handler : std::vector(handlers)) {
        if (handler.owner) handler.action();
    }
}

void Button::SetInteractable(bool value) {
    if (std::exchange(interactable, value) == value) return;
    // Ends a press that is still under way, without a click.
    OnRelease(false);
    stateChanged.Emit();
}

void Button::OnPress(const Pointer& /*pointer*/) {
    if (!interactable) return;
    down = true;
    stateChanged.Emit();
    pressed.Emit();
    if (clicksOnPress) Click();
}

void Button::OnDrag(const Pointer& /*pointer*/) {
    if (down) dragged.Emit();
}

void Button::OnRelease(bool onTarget) {
    if (!std::exchange(down, false)) return;
    stateChanged.Emit();
    released.Emit();
    if (onTarget && !clicksOnPress) Click();
}

void Toggle::SetOn(bool value) {
    if (on == value) return;
    ShowOn(value);
    changed.Emit(value);
}

void Toggle::ShowOn(bool value) {
    on = value;
    stateChanged.Emit();
}

void Toggle::Click() {
    SetOn(!on);
    Button::Click();
}

}  // namespace frostrow
