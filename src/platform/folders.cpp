/*
 * Locates the shipped assets and the player's data folder, and keeps that folder to one holder by
 * an flock on the directory itself. Making a DataFolder creates the directory and locks it;
 * HoldAgain later locks anew if another directory has taken its path. A directory that cannot be
 * opened passes as success, so failure there means a rival holder. Two free functions inspect a
 * path and rename what stands there.
 */
#include "platform/folders.h"

#include <cstdlib>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace frostrow {

namespace fs = std::filesystem;

namespace {

// The XDG rules say to ignore a relative path.
std::optional<fs::path> AbsolutePathIn(const char* variable) {
    const char* value = std::getenv(variable);
    // An empty value is not absolute, so it counts as unset.
    if (!value || !fs::path(value).is_absolute()) return std::nullopt;
    return value;
}

}  // namespace

ShippedFiles ShippedFiles::Locate() {
    const fs::path beside = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path installed = (beside / FROSTROW_DATA_FROM_BIN).lexically_normal();
    for (const fs::path& root : {beside, installed}) {
        if (fs::is_directory(root / "assets")) {
            return {root / "assets", root / "sounds", root / "fonts/Comfortaa-Bold.ttf"};
        }
    }
    throw std::runtime_error(
        fmt::format("the game's assets are neither in {} nor in {}", beside.string(), installed.string()));
}

fs::path DataFolder::DefaultPath() {
    if (const auto data = AbsolutePathIn("XDG_DATA_HOME")) return *data / "frostrow";
    if (const auto home = AbsolutePathIn("HOME")) return *home / ".local/share/frostrow";
    throw std::runtime_error("neither XDG_DATA_HOME nor HOME is set; name a data folder with --home");
}

DataFolder::DataFolder(const fs::path& path) : path(path) {
    // A folder that cannot be made is for the store to complain of.
    std::error_code ignored;
    fs::create_directories(path, ignored);
    if (!Lock()) {
        throw std::runtime_error(fmt::format(
            "another Frostrow is using {}; close it, or name another folder with --home", path.string()));
    }
}

bool DataFolder::HoldAgain() {
    struct stat held {};
    struct stat standing {};
    // The open handle keeps the old inode in use, so a folder made anew at the same path cannot
    // match by chance.
    if (directory && fstat(dirfd(directory.get()), &held) == 0 && stat(path.c_str(), &standing) == 0 &&
        held.st_dev == standing.st_dev && held.st_ino == standing.st_ino) {
        return true;
    }
    return Lock();
}

bool DataFolder::Lock() {
    Handle<DIR, closedir> opened(opendir(path.c_str()));
    if (!opened) return true;
    // LOCK_NB answers at once instead of waiting. Other errors, as on a filesystem without locks,
    // do not keep the game from starting.
    if (flock(dirfd(opened.get()), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) return false;
    // Closes the directory held before, and so drops its lock, only once the new one is locked.
    directory = std::move(opened);
    return true;
}

bool IsNotAFile(const fs::path& path) {
    // Neither call opens anything. A path that cannot be looked at is left for opening to fail on.
    std::error_code error;
    // This looks at a link itself, so a dangling one counts as present; the next call follows it
    // and finds no regular file.
    if (!fs::exists(fs::symlink_status(path, error))) return false;
    return !fs::is_regular_file(fs::status(path, error));
}

fs::path MoveAside(const fs::path& file) {
    std::error_code error;
    fs::path aside;
    // With FILE.damaged-1 taken, the next is FILE.damaged-2. A dangling link counts as taken too,
    // since renaming would replace it.
    for (int number = 1; aside.empty() || fs::exists(fs::symlink_status(aside, error)); ++number) {
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    }
    fs::rename(file, aside, error);
    return error ? fs::path() : aside;
}

}  // namespace frostrow
