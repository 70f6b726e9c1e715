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

    // Takes the lock on the folder that stands at the path now, when the one it held was removed and
    // another made in its place, so that no other game starts there either. False when another game
    // holds that one.
    bool HoldAgain();

private:
    // Locks the folder that stands at the path. False when another game holds it; a folder that cannot
    // be opened is for the store to complain of.
    bool Lock();

    // Where the folder is, whichever folder stands there.
    std::filesystem::path path;
    // The lock on it ends with the process, however that ends.
    Handle<DIR, closedir> directory;
};

// Whether something stands at the path that is not a regular file or a link to one: a named pipe,
// which would keep whoever opens it waiting for the other end, a folder, a device or a dangling link.
bool IsNotAFile(const std::filesystem::path& path);

// Renames the file, or whatever stands in its place, to FILE.damaged-N, never in place of one moved
// aside before. Empty when the folder does not allow it.
std::filesystem::path MoveAside(const std::filesystem::path& file);

}  // namespace frostrow
