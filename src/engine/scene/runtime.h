#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/base/random.h"
#include "engine/ports/port.h"

namespace frostrow {

// The steps of a frame that belong to a System, in the order in which they run.
enum class Phase { Input, NetworkReceive, Contacts, Sequences, Tweens, NetworkSend };

// A Static<T>() that derives from this runs in every phase of every frame after its first use.
class System {
public:
    virtual ~System() = default;
    virtual void Run(Phase phase) = 0;
};

// One device: all that a phone running the game has. Runtimes share nothing but the ports that they
// are given, so several can run in one process.
class Runtime {
public:
    // Makes a runtime the one that static accessors reach, until the scope ends.
    class Scope {
    public:
        explicit Scope(Runtime& runtime);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

    private:
        Runtime* previous;
    };

    struct Clock {
        float scale = 1;
        float delta = 0;
        float unscaledDelta = 0;
        double now = 0;
        double unscaledNow = 0;
        std::uint64_t frame = 0;
    };

    // Starts with a store in memory, a silent speaker, and faults that nobody reports.
    explicit Runtime(std::uint64_t seed);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    // A clean quit: components hear OnAppQuit, every object is destroyed, the store is committed.
    ~Runtime();

    static Runtime& Current();
    static bool HasCurrent();

    // Runs one frame of `seconds` of real time, as the current runtime.
    void Step(float seconds);
    // Tells the components that the window went to the background, or came back.
    void SetAppPaused(bool paused);

    // Offers a port under its interface, in place of an earlier one: Provide<Http>(curl).
    template <std::derived_from<Port> Interface>
    Interface& Provide(std::type_identity_t<std::shared_ptr<Interface>> port) {
        Interface& provided = *port;
        SetPort(&kKey<Interface>, std::move(port));
        return provided;
    }

    // Null when the device has no such port.
    template <std::derived_from<Port> Interface>
    Interface* FindPort() const {
        return static_cast<Interface*>(FindPort(&kKey<Interface>));
    }

    // This runtime's one T, made on first use.
    template <class T>
    T& State() {
        if (void* state = FindState(&kKey<T>)) return *static_cast<T*>(state);
        T* made = new T();
        AddState(&kKey<T>, {made, [](void* state) { delete static_cast<T*>(state); }});
        if constexpr (std::derived_from<T, System>) systems.push_back(made);
        return *made;
    }

    Clock clock;
    Random random;

private:
    using AnyState = std::unique_ptr<void, void (*)(void*)>;

    // Its address stands for the type. Nothing iterates in the order of these.
    template <class T>
    static constexpr char kKey = 0;

    void SetPort(const void* key, std::shared_ptr<Port> port);
    Port* FindPort(const void* key) const;
    void AddState(const void* key, AnyState state);
    void* FindState(const void* key) const;
    void RunSystems(Phase phase);

    std::vector<std::pair<const void*, std::shared_ptr<Port>>> ports;
    std::vector<std::pair<const void*, AnyState>> states;
    std::unordered_map<const void*, void*> stateByKey;
    std::vector<System*> systems;
};

// What would be a static field: the current runtime's one T. Give each use a type of its own.
template <class T>
T& Static() {
    return Runtime::Current().State<T>();
}

[[noreturn]] void ThrowMissingPort(const std::type_info& interface);

// The current runtime's port of that interface: Use<Store>().GetInt("Key"). Throws without one.
template <std::derived_from<Port> Interface>
Interface& Use() {
    Interface* port = Runtime::Current().FindPort<Interface>();
    if (!port) ThrowMissingPort(typeid(Interface));
    return *port;
}

}  // namespace frostrow
