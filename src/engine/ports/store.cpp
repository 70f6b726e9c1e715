/*
 * Typed reads and tracked writes over a map of values. Set, Remove and Clear note the keys they
 * touch in `changed`, and Commit hands those to Save.
 */
#include "engine/ports/store.h"

namespace frostrow {

int Store::GetInt(std::string_view key, int fallback) const {
    // get_if takes a null pointer and gives null, so a missing key and a value of another type
    // both yield the fallback.
    const auto* value = std::get_if<std::int32_t>(Find(key));
    return value ? *value : fallback;
}

float Store::GetReal(std::string_view key, float fallback) const {
    const auto* value = std::get_if<float>(Find(key));
    return value ? *value : fallback;
}

std::string Store::GetText(std::string_view key, std::string_view fallback) const {
    const auto* value = std::get_if<std::string>(Find(key));
    return value ? *value : std::string(fallback);
}

const Store::Value* Store::Find(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

void Store::Set(std::string_view key, Value value) {
    // Writing an equal value marks nothing, so it causes no save.
    if (const Value* old = Find(key); old && *old == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    changed.emplace(key);
}

void Store::Remove(std::string_view key) {
    if (values.erase(std::string(key)) > 0) changed.emplace(key);
}

void Store::Clear() {
    // The keys must be noted before the map is emptied.
    for (const auto& [key, value] : values) changed.insert(key);
    values.clear();
}

void Store::Commit() {
    // When Save returns false the keys stay, and the next Commit tries them again.
    if (!changed.empty() && Save(changed)) changed.clear();
}

}  // namespace frostrow
