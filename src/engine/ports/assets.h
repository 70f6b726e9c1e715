#pragma once

#include <filesystem>
#include <future>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/ports/port.h"

namespace frostrow {

// A shipped file that is missing or wrong. The message reads "file:line: reason".
class AssetError : public std::runtime_error {
public:
    // Line 0 stands for the whole file.
    AssetError(std::string_view file, int line, std::string_view reason);
};

// The shipped data, by path below the assets folder, such as "levels/level_1.toml".
class Assets final : public Port {
public:
    explicit Assets(std::filesystem::path folder) : folder(std::move(folder)) {}

    std::optional<std::string> Find(const std::string& path) const;
    // Reads all below that folder, such as "art", on another thread, so that a frame that asks for one of its
    // files later need not wait for the disk. What it finds is served in place of the disk's from then on.
    void ReadAhead(const std::string& below);
    // Throws AssetError when the file cannot be read.
    std::string Read(const std::string& path) const;

    // Serves `content` under that path from now on, whatever the folder holds.
    void Override(std::string path, std::string content) { overrides[std::move(path)] = std::move(content); }
    // Serves nothing under that path from now on, as if the file were missing.
    void Withhold(std::string path) { overrides[std::move(path)] = std::nullopt; }

private:
    using Contents = std::map<std::string, std::string, std::less<>>;

    std::filesystem::path folder;
    std::map<std::string, std::optional<std::string>> overrides;
    mutable std::future<Contents> readingAhead;
    mutable Contents readAhead;
};

}  // namespace frostrow
