#include "engine/scene/scenes.h"

#include <map>
#include <optional>

#include "engine/scene/log.h"
#include "engine/scene/runtime.h"
#include "engine/scene/world.h"

namespace frostrow {
namespace {

struct Catalogue {
    std::vector<SceneInfo> scenes;
    SceneInfo active;
    std::optional<SceneInfo> requested;
    Signal<> loaded;
    std::map<std::string, Template, std::less<>> resources;
};

}  // namespace

void Scenes::Add(std::string name, std::function<void()> build) {
    std::vector<SceneInfo>& scenes = Static<Catalogue>().scenes;
    std::string path = "Scenes/" + name;
    scenes.push_back({std::move(name), std::move(path), static_cast<int>(scenes.size()), std::move(build)});
}

const std::vector<SceneInfo>& Scenes::BuildList() { return Static<Catalogue>().scenes; }

const SceneInfo* Scenes::Find(std::string_view nameOrPath) {
    for (const SceneInfo& scene : BuildList()) {
        if (scene.name == nameOrPath || scene.path == nameOrPath) return &scene;
    }
    return nullptr;
}

const SceneInfo& Scenes::Active() { return Static<Catalogue>().active; }

bool Scenes::Load(std::string_view nameOrPath) {
    if (const SceneInfo* scene = Find(nameOrPath)) return Load(scene->buildIndex);
    Log::Error("There is no scene \"{}\"", nameOrPath);
    return false;
}

bool Scenes::Load(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= std::ssize(BuildList())) {
        Log::Error("There is no scene at position {}", buildIndex);
        return false;
    }
    Static<Catalogue>().requested = BuildList()[static_cast<std::size_t>(buildIndex)];
    return true;
}

bool Scenes::IsLoading() { return Static<Catalogue>().requested.has_value(); }

Signal<>& Scenes::Loaded() { return Static<Catalogue>().loaded; }

void Scenes::LoadRequested() {
    Catalogue& catalogue = Static<Catalogue>();
    if (!catalogue.requested) return;

    World& world = Static<World>();
    world.Clear(World::Lasting::Keep);
    catalogue.active = *std::exchange(catalogue.requested, std::nullopt);
    world.Build(catalogue.active.build);
    Log::Guard(catalogue.active.name, [&] { catalogue.loaded.Emit(); });
}

void Resources::Add(std::string name, Template furnish) {
    Static<Catalogue>().resources.insert_or_assign(std::move(name), std::move(furnish));
}

const Template* Resources::Find(std::string_view name) {
    const auto& resources = Static<Catalogue>().resources;
    const auto found = resources.find(name);
    return found == resources.end() ? nullptr : &found->second;
}

Object& Resources::Instantiate(std::string_view name, Vec2 position, Object* parent) {
    const Template* furnish = Find(name);
    if (!furnish) throw std::logic_error(fmt::format("there is no resource \"{}\"", name));
    const auto named = [&](Object& object) {
        object.name = name;
        (*furnish)(object);
    };
    return Object::Instantiate(named, position, parent);
}

}  // namespace frostrow
