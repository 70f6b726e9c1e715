#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "engine/scene/signal.h"

namespace frostrow {

// All that stored values know of the player's account; reach it with Static<AccountLink>(). The account
// manager keeps the flag, and the cloud save hears the uploads.
struct AccountLink {
    // This run's backend login has succeeded.
    bool loggedOn = false;
    Signal<const std::string& /*key*/, const std::string& /*text*/> upload;
};

enum class Keeping {
    // One key, whoever plays.
    Device,
    // The same, but a write is also uploaded while the player is logged on.
    DeviceAndCloud,
    // The key while the player is logged on, when each write is uploaded too; else its offline twin.
    Account,
    // The same two keys, but nothing is uploaded.
    AccountOnDevice,
};

// The key under which an account's value lies now: itself, or with "Off" after it for a guest.
std::string AccountKey(std::string_view key);

// An int, float or bool in the device's store: `Diamond()` reads it and `Diamond.Set(5)` writes it.
// Nothing is cached and no event is posted. What is absent or of another type reads as the default.
template <class T>
struct StoredValue {
    std::string_view key;
    T fallback{};
    Keeping keeping = Keeping::Device;

    T operator()() const;
    void Set(T value) const;
    // Stops at the ends of the range, so that a balance never wraps around.
    void Add(int amount) const requires std::same_as<T, int>;
};

}  // namespace frostrow
