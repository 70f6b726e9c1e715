#include "engine/ports/assets.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>

namespace frostrow {

AssetError::AssetError(std::string_view file, int line, std::string_view reason)
    : std::runtime_error(line > 0 ? fmt::format("{}:{}: {}", file, line, reason)
                                  : fmt::format("{}: {}", file, reason)) {}

std::optional<std::string> Assets::Find(const std::string& path) const {
    if (const auto found = overrides.find(path); found != overrides.end()) return found->second;
    const std::ifstream file(folder / path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

std::string Assets::Read(const std::string& path) const {
    std::optional<std::string> content = Find(path);
    if (!content) throw AssetError(path, 0, "cannot be read");
    return std::move(*content);
}

}  // namespace frostrow
