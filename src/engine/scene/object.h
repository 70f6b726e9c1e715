#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace frostrow {

// Furnishes a new, empty object. Nothing on it wakes before the template returns.
using Template = std::function<void(Object&)>;

// A node of the scene: a place, a box, and the components that give it a look and a behaviour. It is
// owned by its parent or its scene; whatever remembers it for longer than a call holds a Ref.
class Object final : public Trackable {
public:
    // A new object at the top of the active scene.
    static Object& Create(std::string name, Vec2 position = {});
    // The same, furnished by a template; `position` is local to `parent` when there is one.
    static Object& Instantiate(const Template& furnish, Vec2 position = {}, Object* parent = nullptr);
    Object& AddChild(std::string childName, Vec2 position = {});

    // Destroys it with all below it, at the end of the frame in which the delay (game time) runs out.
    void Destroy(float delay = 0);
    // A lasting object survives scene loads. Only objects at the top can last.
    void SetLasting(bool value) { lasting = value; }
    bool IsLasting() const { return parent ? parent->IsLasting() : lasting; }

    bool IsActive() const { return active; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    Object* Parent() const { return parent; }
    Object& Root() { return parent ? parent->Root() : *this; }
    // In drawing order. A copy, so the hierarchy may change while it is walked.
    std::vector<Object*> Children() const;
    // Makes it the last child of `newParent`, or a top object. It keeps its local position.
    void SetParent(Object* newParent);
    // Makes it a top object where it stands.
    void Detach();

    Vec2 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vec2 position);
    // In world units, or under a canvas in the canvas's units from the centre of the screen.
    Vec2 Position() const;
    void SetPosition(Vec2 position);
    // Local, in degrees anticlockwise.
    float Rotation() const { return rotation; }
    void SetRotation(float degrees);
    Vec2 Scale() const { return scale; }
    void SetScale(Vec2 value);
    void SetScale(float value) { SetScale({value, value}); }
    Affine ToParent() const;
    Affine ToWorld() const;

    // The box, centred on the object, that pictures and texts fill and presses hit.
    Vec2 Size() const { return parent && stretch != Vec2{} ? size + stretch * parent->Size() : size; }

    // Adds a component. Outside a template or a scene's builder it wakes at once.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... arguments) {
        using Inherited = void (Component::*)();
        T* added = new T(std::forward<Args>(arguments)...);
        // clang-format off
        Attach(std::unique_ptr<Component>(added), {!requires { { &T::Update } -> std::same_as<Inherited>; },
                                                   !requires { { &T::Animate } -> std::same_as<Inherited>; },
                                                   !requires { { &T::LateUpdate } -> std::same_as<Inherited>; }});
// clang-format on
return *added;
}  // namespace frostrow

// The first component that is a T, or null.
template <class T>
T* Get() const {
    for (const auto& component : components) {
        if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
}

// The nearest T on this object or above it, or null.
template <class T>
T* GetInParents() const {
    T* own = Get<T>();
    return own || !parent ? own : parent->GetInParents<T>();
}

// Every T on this object and below it, active or not, in hierarchy order.
template <class T>
std::vector<T*> GetAll() const {
    std::vector<T*> matches;
    Visit([&matches](Component& component) {
        if (T* match = dynamic_cast<T*>(&component)) matches.push_back(match);
    });
    return matches;
}

// For walks that change nothing.
const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
const std::vector<std::unique_ptr<Object>>& ChildList() const { return children; }
void Visit(const std::function<void(Component&)>& visitor) const;

std::string name;
std::string tag = "Untagged";
int layer = 0;
// Fades everything drawn on and below this object.
float alpha = 1;
// The box is `size` plus the share `stretch` of the parent's box.
Vec2 size;
Vec2 stretch;
// The point of the parent's box that the local position counts from: (0, 0) is its centre,
// (-0.5, 0.5) its top left corner.
Vec2 anchor;

private:
friend class World;

Object() = default;

void Attach(std::unique_ptr<Component> component, std::array<bool, kHookCount> hooks);
Vec2 AnchorPoint() const { return parent && anchor != Vec2{} ? anchor * parent->Size() : Vec2{}; }
void Moved();

Object* parent = nullptr;
std::vector<std::unique_ptr<Object>> children;
std::vector<std::unique_ptr<Component>> components;
Vec2 localPosition;
float rotation = 0;
Vec2 scale{1, 1};
bool active = true;
bool activeInHierarchy = true;
bool lasting = false;
bool dying = false;
}
;

// The objects at the top of the hierarchy, lasting ones included, oldest first.
std::vector<Object*> RootObjects();

// Every T on an active object, in hierarchy order. It walks the whole scene: not for every frame.
template <class T>
std::vector<T*> FindAll() {
    std::vector<T*> found;
    for (const Object* root : RootObjects()) {
        for (T* match : root->GetAll<T>()) {
            if (match->Owner().IsActiveInHierarchy()) found.push_back(match);
        }
    }
    return found;
}

// The first of those, or null.
template <class T>
T* Find() {
    const std::vector<T*> found = FindAll<T>();
    return found.empty() ? nullptr : found.front();
}

// The active objects with that tag, in hierarchy order.
std::vector<Object*> FindWithTag(std::string_view tag);

}  // namespace frostrow
