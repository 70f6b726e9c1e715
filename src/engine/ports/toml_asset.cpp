/*
 * Turns TOML nodes into checked values, with each mismatch thrown as an AssetError that names the
 * file and line. Parse turns syntax errors into that type, and the other helpers report through
 * Refuse. Need, Text, Table and List return references into the parsed table, so it must outlive
 * them.
 */
#include "engine/ports/toml_asset.h"

#include <fmt/format.h>

namespace frostrow::Toml {

toml::table Parse(std::string_view text, const std::string& path) {
    try {
        // The path is recorded in the nodes' source regions, where Refuse finds it again.
        return toml::parse(text, std::string_view(path));
    } catch (const toml::parse_error& error) {
        throw AssetError(path, static_cast<int>(error.source().begin.line), error.description());
    }
}

void Refuse(const toml::node& where, std::string_view reason) {
    const toml::source_region& source = where.source();
    throw AssetError(source.path ? *source.path : "", static_cast<int>(source.begin.line), reason);
}

const toml::node& Need(const toml::table& table, std::string_view key) {
    const toml::node* node = table.get(key);
    // A missing key has no line of its own, so the table's is reported.
    if (!node) Refuse(table, fmt::format("\"{}\" is missing", key));
    return *node;
}

float Number(const toml::node& node) {
    const std::optional<float> number = node.value<float>();
    // TOML allows inf and nan, which are refused here; a whole number such as 3 passes.
    if (!number || !std::isfinite(*number)) Refuse(node, "a number is expected");
    return *number;
}

const std::string& Text(const toml::node& node) {
    if (!node.is_string()) Refuse(node, "a text is expected");
    return node.as_string()->get();
}

const toml::table& Table(const toml::node& node) {
    if (!node.is_table()) Refuse(node, "a table is expected");
    return *node.as_table();
}

const toml::array& List(const toml::node& node, std::size_t leastLength) {
    if (!node.is_array()) Refuse(node, "a list is expected");
    if (node.as_array()->size() < leastLength)
        Refuse(node, fmt::format("the list needs {} entries", leastLength));
    return *node.as_array();
}

}  // namespace frostrow::Toml
