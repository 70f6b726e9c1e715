#pragma once

#include <filesystem>

#include <dirent.h>

#include "platform/handle.h"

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

// The folder of the player's data, which one running game has to itself.
class DataFolder final {
public:
    // "frostrow" below XDG_DATA_HOME or its default.
    static std::filesystem::path DefaultPath();

    // Makes the folder if it can. Throws when another game is using it.
    explicit DataFolder(const std::filesystem::path& path);

private:
    // The lock on it ends with the process, however that ends.
    Handle<DIR, closedir> directory;
};

}  // namespace frostrow
