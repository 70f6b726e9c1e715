#pragma once

#include "scenes/kit/kit.h"

// What the game lays over any scene. Each of the first three furnishes a top object as a canvas.
namespace frostrow {

void FurnishWipe(Object& canvas);
void FurnishToasts(Object& canvas);
void FurnishDialog(Object& canvas);

// A shade with a spinner, switched off.
Object& AddLoadingOverlay(Kit::Node parent);

// Makes a top object a canvas that outlasts scenes.
void MakeLastingCanvas(Object& object, std::string name, int order);

}  // namespace frostrow
