#pragma once

#include <string>

#include <toml++/toml.h>

#include "engine/ports/assets.h"

// Reading hand-written data so that every mistake is an AssetError with its file and line. This header
// is slow to compile: only the source files that parse include it.
namespace frostrow::Toml {

toml::table Parse(std::string_view text, const std::string& path);
inline toml::table Read(const Assets& assets, const std::string& path) {
    return Parse(assets.Read(path), path);
}

[[noreturn]] void Refuse(const toml::node& where, std::string_view reason);

const toml::node& Need(const toml::table& table, std::string_view key);
float Number(const toml::node& node);
const std::string& Text(const toml::node& node);
const toml::table& Table(const toml::node& node);
const toml::array& List(const toml::node& node, std::size_t leastLength = 0);

}  // namespace frostrow::Toml
