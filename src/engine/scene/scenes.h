#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/signal.h"

namespace frostrow {

struct SceneInfo {
    std::string name;
    // "Scenes/" and the name: how peers name a scene to each other.
    std::string path;
    int buildIndex = -1;
    // Creates and wires the scene's objects. None wakes before it returns.
    std::function<void()> build;
};

// The current runtime's build list, and the one scene of it that is loaded.
namespace Scenes {

// Appends a scene to the build list.
void Add(std::string name, std::function<void()> build);
const std::vector<SceneInfo>& BuildList();
// The first scene with exactly that name or path, or null.
const SceneInfo* Find(std::string_view nameOrPath);

// Has no name and the index -1 before the first load.
const SceneInfo& Active();

// The load happens at the start of the next frame; the last request wins. It destroys every object
// that does not last. A scene that does not exist is refused with an error line.
bool Load(std::string_view nameOrPath);
bool Load(int buildIndex);
bool IsLoading();
// Emitted when the new scene's components have woken, before they start.
Signal<>& Loaded();

// The runtime's part of Load.
void LoadRequested();

}  // namespace Scenes

// Templates that code asks for by name.
namespace Resources {

void Add(std::string name, Template furnish);
// Null for an unknown name.
const Template* Find(std::string_view name);
// The new object bears the resource's name unless its template gives another. Throws for an unknown name.
Object& Instantiate(std::string_view name, Vec2 position = {}, Object* parent = nullptr);

}  // namespace Resources

}  // namespace frostrow
