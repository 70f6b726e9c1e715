#pragma once

#include <functional>
#include <typeindex>
#include <utility>

#include "engine/net/network_behaviour.h"

namespace frostrow {

class SyncedField {
public:
    SyncedField(const SyncedField&) = delete;
    SyncedField& operator=(const SyncedField&) = delete;

    virtual void Write(Writer& writer) const = 0;
    // Takes the server's value, or fails the reader.
    virtual void Read(Reader& reader) = 0;

protected:
    SyncedField(NetworkBehaviour* owner, std::type_index declaringClass);
    ~SyncedField() = default;

    // Marks the field for the next update. False where a change stays on this device.
    bool Publish();

private:
    friend class NetworkBehaviour;

    NetworkBehaviour& owner;
    std::type_index declaringClass;
    // Each class numbers its fields from the lowest bit, so a base and a derived class share bits.
    std::uint64_t bit = 1;
};

// A field that the server keeps the same on every copy. Fields travel in declaration order.
//
//     Synced<int> scorelevel{this};
//     Synced<float> timeGame{this, 0, &Level::TimeGameCallback, [](float time) { return time >= 0; }};
//
// The hook gets the old and the new value: on the host inside the assignment, on a guest when a
// different value arrives. The check sees what arrives. An assignment on a guest, or before the object
// is spawned, only changes this copy and runs no hook.
template <class T>
class Synced final : public SyncedField {
public:
    template <class Owner, class Hook = std::nullptr_t, class Check = std::nullptr_t>
    explicit Synced(Owner* owner, std::type_identity_t<T> initial = {}, Hook hook = nullptr,
                    Check check = nullptr)
        : SyncedField(owner, typeid(Owner)),
          value(std::move(initial)),
          hook(BindTo(owner, hook)),
          check(BindTo(owner, check)) {}

    const T& Get() const { return value; }
    operator const T&() const { return value; }

    Synced& operator=(T next) {
        if (next == value) return *this;
        const T old = std::exchange(value, std::move(next));
        if (Publish() && hook) hook(old, value);
        return *this;
    }
    Synced& operator+=(const T& amount) { return *this = value + amount; }
    Synced& operator-=(const T& amount) { return *this = value - amount; }

    // Changes this copy alone, also on the server.
    void SetLocally(T next) { value = std::move(next); }

    void Write(Writer& writer) const override { writer.Write(value); }

    void Read(Reader& reader) override {
        T next = reader.Read<T>();
        if (!reader.Require(!check || check(next)) || next == value) return;
        const T old = std::exchange(value, std::move(next));
        if (hook) hook(old, value);
    }

private:
    T value;
    std::function<void(const T&, const T&)> hook;
    std::function<bool(const T&)> check;
};

}  // namespace frostrow
