#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>

#include "engine/ports/port.h"

namespace frostrow {

// The device's key-value store. By itself it lives in memory; a subclass makes it last.
class Store : public Port {
public:
    using Value = std::variant<std::int32_t, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    using Keys = std::set<std::string>;

    // A key that is absent or holds another type reads as `fallback`.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetReal(std::string_view key, float fallback = 0) const;
    std::string GetText(std::string_view key, std::string_view fallback = "") const;
    // True only for a stored 1.
    bool GetFlag(std::string_view key, bool fallback = false) const { return GetInt(key, fallback) == 1; }
    // Null when the key is absent.
    const Value* Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetReal(std::string_view key, float value) { Set(key, value); }
    void SetText(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void SetFlag(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }
    void Set(std::string_view key, Value value);
    void Remove(std::string_view key);
    void Clear();

    // Saves all that changed since the last commit, or none of it. The runtime commits every frame.
    void Commit();

protected:
    // Takes over what an earlier run saved.
    void Restore(Values saved) { values = std::move(saved); }
    // Writes the changed keys in one piece; one that Find no longer knows was removed. After a
    // failure the same keys come again with the next commit.
    virtual bool Save(const Keys& /*changed*/) { return true; }

private:
    Values values;
    Keys changed;
};

}  // namespace frostrow
