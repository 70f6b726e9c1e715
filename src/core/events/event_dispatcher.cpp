/*
 * Keeps a list of registrations for each event id in the current runtime and calls them in the
 * order they were added. A registration is its own shared pointer around the listener, so erasing
 * it from the list ends it. A post walks weak copies of that list, which leaves listeners free to
 * add or remove others meanwhile. ListenWhileEnabled ties a registration to the time its component
 * is enabled.
 */
#include "core/events/event_dispatcher.h"

#include <map>

#include "engine/scene/log.h"
#include "engine/scene/runtime.h"

namespace frostrow::GameTool {
namespace {

// A post holds these weakly, and so learns of a removal that a listener makes meanwhile.
using Registration = std::shared_ptr<EventDispatcher::Listener>;

struct Bus {
    std::map<EventID, std::vector<Registration>> registrations;
};

std::vector<Registration>& RegistrationsOf(EventID id) { return Static<Bus>().registrations[id]; }

}  // namespace

void EventDispatcher::RegisterListener(EventID id, Listener listener) {
    // The new outer pointer tells two registrations of one listener apart, so one that throws
    // loses just that registration.
    RegistrationsOf(id).push_back(std::make_shared<Listener>(std::move(listener)));
}

void EventDispatcher::RemoveListener(EventID id, const Listener& listener) {
    std::vector<Registration>& registrations = RegistrationsOf(id);
    if (registrations.empty()) Log::Warning("RemoveListener, event : {}, no listener found", NameOf(id));
    const auto first = std::ranges::find(registrations, listener, [](const Registration& r) { return *r; });
    if (first != registrations.end()) registrations.erase(first);
}

void EventDispatcher::ClearAllListener() { Static<Bus>().registrations.clear(); }

void EventDispatcher::PostEvent(EventID id, Component* sender, std::any param) {
    const std::vector<std::weak_ptr<Listener>> due(RegistrationsOf(id).begin(), RegistrationsOf(id).end());
    if (due.empty()) Log::Warning("PostEvent, event : {}, no listener for this event", NameOf(id));

    const Event event{sender, std::move(param)};
    for (const std::weak_ptr<Listener>& registration : due) {
        if (registration.expired()) continue;
        // This copy keeps the callback alive while it runs, even if it removes itself.
        const Listener listener = *registration.lock();
        try {
            if (!listener) throw std::bad_function_call();
            (*listener)(event);
        } catch (const std::exception& failure) {
            Log::Warning("Error when PostEvent : {}, message : {}", NameOf(id), failure.what());
            // If the listener has removed itself before throwing, lock gives null, which matches
            // no registration.
            std::erase(RegistrationsOf(id), registration.lock());
        }
    }
}

void ListenWhileEnabled(Component& owner, EventID id, EventDispatcher::Callback callback) {
    // Removal compares pointers, so the bus and the disable hook must share this one.
    const auto listener = std::make_shared<const EventDispatcher::Callback>(owner.Bind(std::move(callback)));
    EventDispatcher::RegisterListener(id, listener);
    owner.UponDisable([id, listener] { EventDispatcher::RemoveListener(id, listener); });
}

}  // namespace frostrow::GameTool
