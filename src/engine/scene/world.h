#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/object.h"

namespace frostrow {

// Owns every object of a runtime and takes their components through their lives. It is the engine's
// own: the game speaks to Object, Component and Scenes.
class World {
public:
    enum class Lasting { Keep, Destroy };

    const std::vector<std::unique_ptr<Object>>& Roots() const { return roots; }

    Object& Create(std::string name, Vec2 position, Object* parent);
    void Reparent(Object& object, Object* parent);
    void Welcome(Component& component);
    // Holds back the waking of all that `build` adds until it returns.
    void Build(const std::function<void()>& build);

    // Wakes, enables and disables components to match their switches.
    void Refresh(Object& object);
    void Refresh(const std::vector<Component*>& components);

    void StartNew();
    void Run(Hook hook);
    void TellAll(const std::function<void(Component&)>& message);

    void Doom(Object& object) { doomedObjects.emplace_back(object); }
    void Doom(Component& component) { doomedComponents.emplace_back(component); }
    // Destroys what is doomed. No game code may be on the stack.
    void Sweep();
    void Clear(Lasting lasting);

private:
    std::vector<std::unique_ptr<Object>>& Siblings(const Object& object);
    std::unique_ptr<Object> Release(Object& object);
    static void Propagate(Object& object, std::vector<Component*>& changed);
    void Enable(Component& component);
    void Disable(Component& component);
    void Retire(const std::vector<Component*>& components);
    void SweepObjects();
    void SweepComponents();

    std::vector<std::unique_ptr<Object>> roots;
    int buildDepth = 0;
    std::vector<Ref<Component>> held;
    std::vector<Ref<Component>> unstarted;
    // Running components by hook, in the order of their enabling. One that leaves is nulled first,
    // because the list may be in use.
    std::array<std::vector<Component*>, kHookCount> hooked;
    std::vector<Ref<Object>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
};

}  // namespace frostrow
