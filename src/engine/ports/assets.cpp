/*
 * Serves file contents by path, from the overrides first, then from what was read ahead, then from
 * the disk. ReadAhead fills a map of its own on another thread, and the calling side takes it over
 * through the future, in Find or in the next ReadAhead.
 */
#include "engine/ports/assets.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>

namespace frostrow {

AssetError::AssetError(std::string_view file, int line, std::string_view reason)
    : std::runtime_error(line > 0 ? fmt::format("{}:{}: {}", file, line, reason)
                                  : fmt::format("{}: {}", file, reason)) {}

namespace {

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

}  // namespace

std::optional<std::string> Assets::Find(const std::string& path) const {
    // A withheld path is found here with an empty value, which ends the search before the disk is
    // tried.
    if (const auto found = overrides.find(path); found != overrides.end()) return found->second;
    // Waiting zero seconds only asks whether the thread is done. get() leaves the future invalid,
    // so a result is merged once.
    if (readingAhead.valid() && readingAhead.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        readAhead.merge(readingAhead.get());
    }
    if (const auto found = readAhead.find(path); found != readAhead.end()) return found->second;
    return ReadFile(folder / path);
}

void Assets::ReadAhead(const std::string& below) {
    // Blocks until the earlier read is finished, so that its files are kept.
    if (readingAhead.valid()) readAhead.merge(readingAhead.get());
    readingAhead = std::async(std::launch::async, [root = folder, below] {
        Contents contents;
        std::error_code error;
        for (auto file = std::filesystem::recursive_directory_iterator(root / below, error);
             !error && file != std::filesystem::recursive_directory_iterator(); file.increment(error)) {
            if (!file->is_regular_file(error)) continue;
            if (auto content = ReadFile(file->path())) {
                // Relative to the root and with forward slashes, the key has the form that Find is
                // asked for.
                contents.emplace(file->path().lexically_relative(root).generic_string(), std::move(*content));
            }
        }
        return contents;
    });
}

std::string Assets::Read(const std::string& path) const {
    std::optional<std::string> content = Find(path);
    if (!content) throw AssetError(path, 0, "cannot be read");
    return std::move(*content);
}

}  // namespace frostrow
