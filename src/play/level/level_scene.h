#pragma once

#include <string>

// What follows from the name and the build position of the loaded level.
namespace frostrow::LevelScene {

// 0 is the tutorial.
int Number();
// What follows "level_" in its name.
std::string NumberText();

// The plain analytics events "Start_level_" and "Completed_level_", with the number.
void LogStart();
void LogCompleted();

}  // namespace frostrow::LevelScene
