/*
 * Keeps the tree of objects and leads components through waking, enabling, starting, the frame
 * hooks, disabling and destruction. Refresh turns switches into callbacks by comparing what a
 * component should be with what is recorded of it. Build gathers new components and wakes them
 * together, while Doom only notes what is to go until Sweep carries it out. The waiting lists hold
 * Refs, so an entry whose target has gone drops out by itself.
 */
#include "engine/scene/world.h"

#include "engine/scene/log.h"

namespace frostrow {
namespace {

void Call(Component& component, void (Component::*callback)()) {
    Log::Guard(component.Owner().name, [&] { (component.*callback)(); });
}

template <class T>
std::vector<T*> Living(const std::vector<Ref<T>>& references) {
    std::vector<T*> living;
    for (const Ref<T>& reference : references) {
        if (reference) living.push_back(reference.Get());
    }
    return living;
}

}  // namespace

Object& World::Create(std::string name, Vec2 position, Object* parent) {
    std::unique_ptr<Object> object(new Object);
    object->name = std::move(name);
    object->localPosition = position;
    object->parent = parent;
    // Taken from the parent, so a component added below an inactive object is not woken yet.
    object->activeInHierarchy = !parent || parent->activeInHierarchy;
    auto& siblings = Siblings(*object);
    return *siblings.emplace_back(std::move(object));
}

void World::Reparent(Object& object, Object* parent) {
    // Also catches an object that is to be its own parent. The check comes before any change,
    // since a loop would cut the whole branch off from the roots.
    for (const Object* above = parent; above; above = above->parent) {
        if (above == &object) throw std::logic_error(object.name + " cannot hang below itself");
    }
    // Release finds the object through its old parent, so it must come before the new one is set.
    std::unique_ptr<Object> owned = Release(object);
    object.parent = parent;
    Siblings(object).push_back(std::move(owned));
    Refresh(object);
}

void World::Welcome(Component& component) {
    if (buildDepth == 0) return Refresh({&component});
    component.held = true;
    held.emplace_back(component);
}

void World::Build(const std::function<void()>& build) {
    ++buildDepth;
    Log::Guard("building", build);
    // Builds may nest, and only the outermost wakes anything: the depth goes 1, 2, 1, 0, and the
    // held components are released at 0.
    if (--buildDepth > 0) return;

    const std::vector<Component*> built = Living(std::exchange(held, {}));
    // All are let go before the first one wakes, because an Awake may itself refresh others of the
    // same build.
    for (Component* component : built) component->held = false;
    Refresh(built);
}

void World::Refresh(Object& object) {
    std::vector<Component*> changed;
    Propagate(object, changed);
    Refresh(changed);
}

void World::Propagate(Object& object, std::vector<Component*>& changed) {
    const bool active =
        object.active && !object.dying && (!object.parent || object.parent->activeInHierarchy);
    // What lies below depends on this flag alone, so if it has not changed, the branch needs no
    // visit.
    if (std::exchange(object.activeInHierarchy, active) == active) return;
    for (const auto& component : object.components) {
        if (!active) component->StopSequences();
        changed.push_back(component.get());
    }
    for (const auto& child : object.children) Propagate(*child, changed);
}

// Any callback may flip any switch, so each is read afresh at each step.
void World::Refresh(const std::vector<Component*>& components) {
    const auto present = [](const Component& c) {
        return c.owner->activeInHierarchy && !c.held && !c.removed;
    };
    // Two passes, so that the whole batch has woken before the first of it is enabled. The mark is
    // set before the call, so a Refresh from within Awake does not wake the component again.
    for (Component* component : components) {
        if (present(*component) && !std::exchange(component->woken, true))
            Call(*component, &Component::Awake);
    }
    for (Component* component : components) {
        // A component whose Awake switches its own object off has woken by now but is not enabled.
        // It gets its OnEnable from the Refresh that follows when the object is switched on again.
        const bool wanted = present(*component) && component->woken && component->enabled;
        if (wanted && !component->running) {
            Enable(*component);
        } else if (!wanted && component->running) {
            Disable(*component);
        }
    }
}

void World::Enable(Component& component) {
    // All the records are made before the callback, so if OnEnable switches the component off
    // again, Disable finds the entries that it has to null.
    component.running = true;
    if (!component.started) unstarted.emplace_back(component);
    for (std::size_t hook = 0; hook < kHookCount; ++hook) {
        if (component.hooks[hook]) hooked[hook].push_back(&component);
    }
    Call(component, &Component::OnEnable);
}

void World::Disable(Component& component) {
    component.running = false;
    for (std::size_t hook = 0; hook < kHookCount; ++hook) {
        if (component.hooks[hook]) *std::ranges::find(hooked[hook], &component) = nullptr;
    }
    // Taken out before the callback, so the steps that run after OnDisable are those gathered
    // until then.
    const auto undoSteps = std::exchange(component.undoSteps, {});
    Call(component, &Component::OnDisable);
    for (const auto& undo : undoSteps) Log::Guard(component.owner->name, undo);
}

void World::StartNew() {
    // A Start may enable further components, so this repeats until no new ones turn up. One that
    // was switched off before its turn is skipped, and Enable queues it again.
    while (!unstarted.empty()) {
        for (Component* component : Living(std::exchange(unstarted, {}))) {
            if (component->running && !std::exchange(component->started, true))
                Call(*component, &Component::Start);
        }
    }
}

void World::Run(Hook hook) {
    constexpr std::array kCallbacks{&Component::Update, &Component::Animate, &Component::LateUpdate};
    const auto index = static_cast<std::size_t>(hook);
    StartNew();

    std::vector<Component*>& components = hooked[index];
    std::erase(components, nullptr);
    // The count is fixed beforehand: a component enabled during the loop is added behind it and
    // waits for a later run, which calls its Start first.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        if (components[i]) Call(*components[i], kCallbacks[index]);
    }
}

void World::TellAll(const std::function<void(Component&)>& message) {
    for (Component* component : FindAll<Component>()) {
        if (component->woken) Log::Guard(component->owner->name, [&] { message(*component); });
    }
}

void World::Sweep() {
    // The callbacks of those that leave may doom others, so both lists are looked at again after
    // each round.
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        SweepComponents();
        SweepObjects();
    }
}

void World::Clear(Lasting lasting) {
    // A dying component may still create an object, so this goes on until none is left.
    while (true) {
        for (const auto& root : roots) {
            // Doom only makes a note, so the list of roots does not change under this loop.
            if (lasting == Lasting::Destroy || !root->lasting) Doom(*root);
        }
        if (doomedObjects.empty()) return;
        Sweep();
    }
}

// All go dark before the first one hears of it, so none is told of another's leaving.
void World::SweepObjects() {
    const std::vector<Ref<Object>> objects = std::exchange(doomedObjects, {});
    std::vector<Component*> switchedOff;
    std::vector<Component*> components;
    for (Object* object : Living(objects)) {
        object->dying = true;
        Propagate(*object, switchedOff);
        // Also gathers the components that were dark already. Propagate passes over them, yet
        // those that once woke still need their OnDestroy.
        object->Visit([&components](Component& component) { components.push_back(&component); });
    }
    Retire(components);
    for (const Ref<Object>& object : objects) {
        // Checked again, because an object goes along with its parent if that was released earlier
        // in this loop. Dropping the returned pointer destroys the object.
        if (object) Release(*object);
    }
}

void World::SweepComponents() {
    const std::vector<Ref<Component>> components = std::exchange(doomedComponents, {});
    Retire(Living(components));
    for (const Ref<Component>& component : components) {
        if (const Component* leaving = component.Get()) {
            std::erase_if(leaving->owner->components,
                          [leaving](const auto& own) { return own.get() == leaving; });
        }
    }
}

void World::Retire(const std::vector<Component*>& components) {
    // Marked first, so the Refresh disables the running ones and wakes none of the rest.
    for (Component* component : components) component->removed = true;
    Refresh(components);
    for (Component* component : components) {
        // Only what has woken hears of its end, and clearing the mark keeps it from hearing twice.
        if (std::exchange(component->woken, false)) Call(*component, &Component::OnDestroy);
    }
}

std::vector<std::unique_ptr<Object>>& World::Siblings(const Object& object) {
    return object.parent ? object.parent->children : roots;
}

// Hands ownership to the caller and keeps the order of the remaining siblings. The object must be
// in the list of its current parent.
std::unique_ptr<Object> World::Release(Object& object) {
    auto& siblings = Siblings(object);
    const auto place = std::ranges::find(siblings, &object, &std::unique_ptr<Object>::get);
    std::unique_ptr<Object> owned = std::move(*place);
    siblings.erase(place);
    return owned;
}

}  // namespace frostrow
