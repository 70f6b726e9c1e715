/*
 * Reads and writes typed values in the store, under a key worked out at each call from the value's
 * keeping and the login state. The overloads of Read, Write and CloudText pick the store call and
 * the cloud's text by type. Set writes to the device first and then emits the upload.
 */
#include "core/data/stored_value.h"

#include <limits>

#include <fmt/format.h>

#include "engine/ports/store.h"
#include "engine/scene/runtime.h"

namespace frostrow {
namespace {

int Read(const std::string& key, int fallback) { return Use<Store>().GetInt(key, fallback); }
float Read(const std::string& key, float fallback) { return Use<Store>().GetReal(key, fallback); }
bool Read(const std::string& key, bool fallback) { return Use<Store>().GetFlag(key, fallback); }

void Write(const std::string& key, int value) { Use<Store>().SetInt(key, value); }
void Write(const std::string& key, float value) { Use<Store>().SetReal(key, value); }
void Write(const std::string& key, bool value) { Use<Store>().SetFlag(key, value); }

std::string CloudText(int value) { return fmt::to_string(value); }
std::string CloudText(float value) { return fmt::to_string(value); }
// Capitalised by hand, as fmt would give "true" and "false".
std::string CloudText(bool value) { return value ? "True" : "False"; }

std::string CurrentKey(std::string_view key, Keeping keeping) {
    const bool twinned = keeping == Keeping::Account || keeping == Keeping::AccountOnDevice;
    return twinned ? AccountKey(key) : std::string(key);
}

}  // namespace

std::string AccountKey(std::string_view key) {
    // "Diamond" and "DiamondOff" are thus separate balances, and a change of loggedOn switches
    // between them without copying.
    return std::string(key) + (Static<AccountLink>().loggedOn ? "" : "Off");
}

template <class T>
T StoredValue<T>::operator()() const {
    return Read(CurrentKey(key, keeping), fallback);
}

template <class T>
void StoredValue<T>::Set(T value) const {
    Write(CurrentKey(key, keeping), value);
    const AccountLink& account = Static<AccountLink>();
    const bool uploaded = keeping == Keeping::Account || keeping == Keeping::DeviceAndCloud;
    if (uploaded && account.loggedOn) account.upload.Emit(std::string(key), CloudText(value));
}

template <class T>
void StoredValue<T>::Add(int amount) const requires std::same_as<T, int> {
    using Limits = std::numeric_limits<int>;
    // Summed in 64 bits, so that 2147483647 plus 1 is clamped to 2147483647 and does not overflow.
    // Zero is no floor: 5 plus -8 stores -3.
    const std::int64_t sum = static_cast<std::int64_t>((*this)()) + amount;
    Set(static_cast<int>(std::clamp<std::int64_t>(sum, Limits::min(), Limits::max())));
}

// The member templates are defined in this file, so another type needs its own line here and its
// own overloads above.
template struct StoredValue<int>;
template struct StoredValue<float>;
template struct StoredValue<bool>;

}  // namespace frostrow
