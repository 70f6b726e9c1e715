#pragma once

#include <filesystem>

namespace frostrow {

// Where the files that ship with the game lie.
struct ShippedFiles {
    std::filesystem::path assets;
    std::filesystem::path sounds;
    std::filesystem::path font;

    // Looks beside the running program, as in a build tree, and then where installing puts them.
    // Throws when they are in neither place.
    static ShippedFiles Locate();
};

// The folder for the player's data: "frostrow" below XDG_DATA_HOME or its default.
std::filesystem::path DefaultDataFolder();

}  // namespace frostrow
