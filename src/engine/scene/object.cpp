#include "engine/scene/object.h"

#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace frostrow {
namespace {

Sequence DestroyLater(Object* object, float delay) {
    co_await Seconds(delay);
    object->Destroy();
}

std::vector<Object*> Pointers(const std::vector<std::unique_ptr<Object>>& objects) {
    std::vector<Object*> pointers;
    pointers.reserve(objects.size());
    for (const auto& object : objects) pointers.push_back(object.get());
    return pointers;
}

void CollectTagged(const std::vector<std::unique_ptr<Object>>& objects, std::string_view tag,
                   std::vector<Object*>& found) {
    for (const auto& object : objects) {
        if (!object->IsActiveInHierarchy()) continue;
        if (object->tag == tag) found.push_back(object.get());
        CollectTagged(object->ChildList(), tag, found);
    }
}

}  // namespace

Object& Object::Create(std::string name, Vec2 position) {
    return Static<World>().Create(std::move(name), position, nullptr);
}

Object& Object::Instantiate(const Template& furnish, Vec2 position, Object* parent) {
    World& world = Static<World>();
    Object& object = world.Create("Object", position, parent);
    world.Build([&] { furnish(object); });
    return object;
}

Object& Object::AddChild(std::string childName, Vec2 position) {
    return Static<World>().Create(std::move(childName), position, this);
}

void Object::Destroy(float delay) {
    if (delay > 0) {
        Static<Scheduler>().Start(*this, name, DestroyLater(this, delay));
    } else {
        Static<World>().Doom(*this);
    }
}

void Object::SetActive(bool value) {
    if (std::exchange(active, value) != value) Static<World>().Refresh(*this);
}

std::vector<Object*> Object::Children() const { return Pointers(children); }

void Object::SetParent(Object* newParent) {
    Static<World>().Reparent(*this, newParent);
    Moved();
}

void Object::Detach() {
    const Vec2 position = Position();
    SetParent(nullptr);
    SetLocalPosition(position);
}

void Object::SetLocalPosition(Vec2 position) {
    if (std::exchange(localPosition, position) != position) Moved();
}

Vec2 Object::Position() const {
    return parent ? parent->ToWorld().Apply(localPosition + AnchorPoint()) : localPosition;
}

void Object::SetPosition(Vec2 position) {
    SetLocalPosition(parent ? parent->ToWorld().Inverse().Apply(position) - AnchorPoint() : position);
}

void Object::SetRotation(float degrees) {
    if (std::exchange(rotation, degrees) != degrees) Moved();
}

void Object::SetScale(Vec2 value) {
    if (std::exchange(scale, value) != value) Moved();
}

Affine Object::ToParent() const { return Affine::From(localPosition + AnchorPoint(), rotation, scale); }

Affine Object::ToWorld() const { return parent ? parent->ToWorld() * ToParent() : ToParent(); }

void Object::Visit(const std::function<void(Component&)>& visitor) const {
    for (const auto& component : components) visitor(*component);
    for (const auto& child : children) child->Visit(visitor);
}

void Object::Attach(std::unique_ptr<Component> component, std::array<bool, kHookCount> hooks) {
    component->owner = this;
    component->hooks = hooks;
    Static<World>().Welcome(*components.emplace_back(std::move(component)));
}

void Object::Moved() {
    for (const auto& component : components) {
        if (component->running) component->OnMoved();
    }
    for (const auto& child : children) child->Moved();
}

std::vector<Object*> RootObjects() { return Pointers(Static<World>().Roots()); }

std::vector<Object*> FindWithTag(std::string_view tag) {
    std::vector<Object*> found;
    CollectTagged(Static<World>().Roots(), tag, found);
    return found;
}

}  // namespace frostrow
