#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <stdexcept>

namespace frostrow {

// Thrown by following an empty Ref. The frame loop logs it and goes on with the next component.
class EmptyReference : public std::logic_error {
public:
    EmptyReference() : std::logic_error("followed an empty reference") {}
};

// Something that a Ref can point to.
class Trackable {
public:
    Trackable() = default;
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;

    // Wraps a callback so that it does nothing once this is gone. Whatever captures `this` and is
    // handed to a wipe, an ad or a service goes through here.
    template <class Callback>
    auto Bind(Callback callback) const {
        return [watched = std::weak_ptr(life), callback = std::move(callback)](auto&&... arguments) {
            if (!watched.expired()) callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

protected:
    ~Trackable() = default;

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<void> life = std::make_shared<bool>();
};

// A weak reference: it reads empty once its target is destroyed, even if the runtime is gone too.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) : target(target) {
        if (target) life = static_cast<const Trackable*>(target)->life;
    }
    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

    // Null when empty.
    T* Get() const { return life.expired() ? nullptr : target; }
    explicit operator bool() const { return !life.expired(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (life.expired()) throw EmptyReference();
        return *target;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* target = nullptr;
    std::weak_ptr<void> life;
};

}  // namespace frostrow
