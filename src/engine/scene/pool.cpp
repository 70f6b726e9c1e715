#include "engine/scene/pool.h"

namespace frostrow {
namespace {

// Owns the delayed returns, which therefore end with the life in which they were asked for.
class PoolTicket final : public Component {};

}  // namespace

Object& Pool::Spawn(Vec2 position, float rotation) {
    std::erase_if(made, [](const Ref<Object>& object) { return !object; });
    const auto resting =
        std::ranges::find_if(made, [](const Ref<Object>& object) { return !object->IsActive(); });
    Object& object =
        resting != made.end() ? **resting : *made.emplace_back(Object::Instantiate(furnish, position));
    object.SetPosition(position);
    object.SetRotation(rotation);
    object.SetActive(true);
    return object;
}

void Pool::Despawn(Object& object, float delay) {
    if (delay <= 0 || !object.IsActiveInHierarchy()) return object.SetActive(false);
    PoolTicket* ticket = object.Get<PoolTicket>();
    if (!ticket) ticket = &object.Add<PoolTicket>();
    ticket->After(delay, [&object] { object.SetActive(false); });
}

}  // namespace frostrow
