#pragma once

namespace frostrow {

// Appends the versus maps to the build list, after every other scene.
void AddVersusScenes();

}  // namespace frostrow
