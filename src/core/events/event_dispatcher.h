#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <memory>

#include "core/events/event_id.h"
#include "engine/scene/component.h"

namespace frostrow::GameTool {

struct Event {
    // May be null.
    Component* sender = nullptr;
    std::any param;

    // Throws, which drops the listener, unless exactly a T was posted.
    template <class T>
    T Param() const {
        return std::any_cast<T>(param);
    }
};

// The current runtime's event bus. It never fails its caller.
class EventDispatcher {
public:
    using Callback = std::function<void(const Event&)>;
    // Copies of a listener are equal.
    using Listener = std::shared_ptr<const Callback>;

    // A listener that is registered twice is called twice.
    static void RegisterListener(EventID id, Listener listener);
    // Removes its first registration.
    static void RemoveListener(EventID id, const Listener& listener);
    static void ClearAllListener();

    // Calls, in order, the listeners that were registered when the post began and still are at their
    // turn. One that throws is logged and removed.
    static void PostEvent(EventID id, Component* sender = nullptr, std::any param = {});
};

inline void PostEvent(Component& sender, EventID id, std::any param = {}) {
    EventDispatcher::PostEvent(id, &sender, std::move(param));
}

void ListenWhileEnabled(Component& owner, EventID id, EventDispatcher::Callback callback);

// Listens until the component is next disabled, so it belongs in OnEnable:
//
//     Listen(*this, EventID::Victory, &Player::Celebrate);
//     Listen(*this, EventID::ReturnRoom, [this](const Event& event) { Return(event.Param<bool>()); });
//
// The handler is a method of the component or any callable, and takes the Event or nothing.
template <std::derived_from<Component> Owner, class Handler>
void Listen(Owner& owner, EventID id, Handler handler) {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
        Listen(owner, id, std::bind_front(handler, &owner));
    } else if constexpr (std::invocable<Handler&, const Event&>) {
        ListenWhileEnabled(owner, id, std::move(handler));
    } else {
        ListenWhileEnabled(owner, id, [handler](const Event&) { handler(); });
    }
}

}  // namespace frostrow::GameTool

namespace frostrow {

using GameTool::Event;
using GameTool::EventDispatcher;
using GameTool::Listen;
using GameTool::PostEvent;

}  // namespace frostrow
