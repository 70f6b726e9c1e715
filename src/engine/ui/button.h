#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/signal.h"
#include "engine/ui/pointer_target.h"

namespace frostrow {

// "Login.PlayAsGuest", from the owner's type and a function signature in which the compiler names the method.
std::string HandlerName(const std::type_info& owner, std::string_view signature);

// Clicks when it is pressed and released. It has no look of its own; one listens to `stateChanged`.
class Button : public PointerTarget {
public:
    // Binds a handler and is named after it: Calls<&SelectLevel::ButtonClick>(map, 7) is
    // "SelectLevel.ButtonClick:7".
    template <auto Method, class Owner, class... Args>
    Button& Calls(Owner& owner, Args... arguments) {
        std::string name = HandlerName(typeid(Owner), Signature<Method>());
        ((name += Suffix(arguments)), ...);
        return OnClick(std::move(name), owner,
                       [&owner, arguments...] { std::invoke(Method, owner, arguments...); });
    }

    // Binds any action, for as long as its owner lives. The same name again replaces it. One without a
    // name, such as a click sound, is only added.
    Button& OnClick(std::string name, const Trackable& owner, std::function<void()> action);
    void RemoveHandler(std::string_view name);
    // Gives a name to a button that acts only through its signals.
    Button& Named(std::string name) {
        return OnClick(std::move(name), *this, [] {});
    }
    // What scripts know it by.
    std::vector<std::string> Names() const;

    // Runs the handlers, in the order in which they were bound.
    virtual void Click();

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);
    bool IsDown() const { return down; }

    void OnPress(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnRelease(bool onTarget) override;
    void OnHover(bool over) override { hovered.Emit(over); }
    bool YieldsDrags() const override { return true; }

    // For controls in play, which must not wait for the release.
    bool clicksOnPress = false;
    // Every press is followed by one release, also when the button is switched off under the finger.
    Signal<> pressed;
    Signal<> dragged;
    Signal<> released;
    Signal<bool> hovered;
    Signal<> stateChanged;

private:
    struct Handler {
        std::string name;
        Ref<const Trackable> owner;
        std::function<void()> action;
    };

    template <auto Method>
    static const char* Signature() {
        return __PRETTY_FUNCTION__;
    }

    template <class T>
    static std::string Suffix(const T& argument) {
        if constexpr (std::is_convertible_v<T, std::string>) {
            return ":" + std::string(argument);
        } else {
            return ":" + std::to_string(static_cast<int>(argument));
        }
    }

    void OnDisable() override { OnRelease(false); }

    std::vector<Handler> handlers;
    bool interactable = true;
    bool down = false;
};

// A button that each click switches on or off.
class Toggle final : public Button {
public:
    bool IsOn() const { return on; }
    // Emits `changed` if that changes it.
    void SetOn(bool value);
    // Changes only the look.
    void ShowOn(bool value);

    void Click() override;

    Signal<bool> changed;

private:
    bool on = false;
};

}  // namespace frostrow
