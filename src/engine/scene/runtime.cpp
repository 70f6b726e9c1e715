#include "engine/scene/runtime.h"

#include "engine/base/type_name.h"
#include "engine/ports/faults.h"
#include "engine/ports/speaker.h"
#include "engine/ports/store.h"
#include "engine/scene/log.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace frostrow {
namespace {

// The program's only mutable global.
Runtime* current = nullptr;

}  // namespace

Runtime::Scope::Scope(Runtime& runtime) : previous(std::exchange(current, &runtime)) {}

Runtime::Scope::~Scope() { current = previous; }

Runtime::Runtime(std::uint64_t seed) : random(seed) {
    Provide<Store>(std::make_shared<Store>());
    Provide<Speaker>(std::make_shared<Speaker>());
    Provide<Faults>(std::make_shared<Faults>());
}

Runtime::~Runtime() {
    const Scope scope(*this);
    World& world = State<World>();
    world.TellAll([](Component& component) { component.OnAppQuit(); });
    world.Clear(World::Lasting::Destroy);
    // Peers learn that this device leaves.
    RunSystems(Phase::NetworkSend);
    Use<Store>().Commit();

    while (!states.empty()) {
        const auto [key, state] = std::move(states.back());
        states.pop_back();
        stateByKey.erase(key);
    }
}

Runtime& Runtime::Current() {
    if (!current) throw std::logic_error("no runtime is current");
    return *current;
}

bool Runtime::HasCurrent() { return current != nullptr; }

void Runtime::Step(float seconds) {
    const Scope scope(*this);
    clock.unscaledDelta = std::clamp(seconds, 0.0f, Time::kMaxDelta);
    clock.delta = clock.unscaledDelta * clock.scale;
    clock.unscaledNow += clock.unscaledDelta;
    clock.now += clock.delta;
    ++clock.frame;

    World& world = State<World>();
    Scenes::LoadRequested();
    for (std::size_t i = 0; i < ports.size(); ++i) {
        Log::Guard("port", [port = ports[i].second] { port->Poll(); });
    }
    RunSystems(Phase::Input);
    RunSystems(Phase::NetworkReceive);
    world.StartNew();
    RunSystems(Phase::Contacts);
    world.Run(Hook::Update);
    RunSystems(Phase::Sequences);
    RunSystems(Phase::Tweens);
    world.Run(Hook::Animate);
    world.Run(Hook::LateUpdate);
    world.Sweep();
    RunSystems(Phase::NetworkSend);
    Use<Store>().Commit();
}

void Runtime::SetAppPaused(bool paused) {
    const Scope scope(*this);
    State<World>().TellAll([paused](Component& component) { component.OnAppPause(paused); });
}

void Runtime::SetPort(const void* key, std::shared_ptr<Port> port) {
    std::erase_if(ports, [key](const auto& entry) { return entry.first == key; });
    ports.emplace_back(key, std::move(port));
}

Port* Runtime::FindPort(const void* key) const {
    for (const auto& [portKey, port] : ports) {
        if (portKey == key) return port.get();
    }
    return nullptr;
}

void Runtime::AddState(const void* key, AnyState state) {
    stateByKey[key] = state.get();
    states.emplace_back(key, std::move(state));
}

void* Runtime::FindState(const void* key) const {
    const auto found = stateByKey.find(key);
    return found == stateByKey.end() ? nullptr : found->second;
}

void Runtime::RunSystems(Phase phase) {
    // By index, because one system may bring another into being.
    for (std::size_t i = 0; i < systems.size(); ++i) {
        Log::Guard("system", [&] { systems[i]->Run(phase); });
    }
}

void ThrowMissingPort(const std::type_info& interface) {
    throw std::logic_error("this device has no port " + ShortTypeName(interface));
}

Random& Random::Shared() { return Runtime::Current().random; }

float Time::Delta() { return Runtime::Current().clock.delta; }
float Time::UnscaledDelta() { return Runtime::Current().clock.unscaledDelta; }
double Time::Now() { return Runtime::Current().clock.now; }
double Time::UnscaledNow() { return Runtime::Current().clock.unscaledNow; }
std::uint64_t Time::Frame() { return Runtime::Current().clock.frame; }
float Time::Scale() { return Runtime::Current().clock.scale; }
void Time::SetScale(float scale) { Runtime::Current().clock.scale = scale; }

}  // namespace frostrow
