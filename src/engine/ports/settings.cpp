/*
 * Flattens TOML into dotted keys with typed values and answers lookups from that map. The
 * constructor fills the map from the shipped file and throws at the first bad entry. Override runs
 * another text through the same reader but only replaces values of known keys, and reports bad
 * entries instead of throwing. Text and Number both go through Get, which checks key and type.
 */
#include "engine/ports/settings.h"

#include <fmt/format.h>
#include <toml++/toml.h>

namespace frostrow {
namespace {

struct Entry {
    std::string key;
    // Empty for anything but a text or a 32-bit integer.
    std::optional<Settings::Value> value;
    int line = 0;
};

std::string ShippedPath() { return fmt::format("config/{}", Settings::kFileName); }

// Every whole number of the settings is a count, a duration, a version or a handshake.
bool IsBelowZero(const Settings::Value& value) {
    const int* number = std::get_if<int>(&value);
    return number && *number < 0;
}

// Walks nested tables depth first, adding each table's name and a dot to the prefix: package_id
// under [app] becomes "app.package_id". Tables themselves give no entry, so an empty one leaves no
// trace.
void Collect(const toml::table& table, const std::string& prefix, std::vector<Entry>& entries) {
    for (const auto& [name, node] : table) {
        Entry entry{prefix + std::string(name.str()), {}, static_cast<int>(node.source().begin.line)};
        if (node.is_table()) {
            Collect(*node.as_table(), entry.key + '.', entries);
            continue;
        }
        if (node.is_string()) entry.value = node.as_string()->get();
        // value<int>() is empty for an integer that does not fit, so such an entry stays without a
        // value, as a float or an array does, and the callers refuse it.
        if (node.is_integer() && node.value<int>()) entry.value = *node.value<int>();
        entries.push_back(std::move(entry));
    }
}

std::vector<Entry> ReadEntries(std::string_view text, std::string_view file) {
    std::vector<Entry> entries;
    try {
        Collect(toml::parse(text), "", entries);
    } catch (const toml::parse_error& error) {
        throw AssetError(file, static_cast<int>(error.source().begin.line), error.description());
    }
    return entries;
}

}  // namespace

Settings::Settings(const Assets& assets) {
    for (Entry& entry : ReadEntries(assets.Read(ShippedPath()), ShippedPath())) {
        if (!entry.value) throw AssetError(ShippedPath(), entry.line, "expected a text or a whole number");
        if (IsBelowZero(*entry.value)) throw AssetError(ShippedPath(), entry.line, "expected zero or more");
        values.emplace(std::move(entry.key), std::move(*entry.value));
    }
}

std::vector<std::string> Settings::Override(std::string_view text) {
    std::vector<Entry> entries;
    try {
        entries = ReadEntries(text, kFileName);
    } catch (const AssetError& error) {
        // Parsing ends before any value is touched, so a syntax error leaves all settings as they
        // were.
        return {error.what()};
    }

    std::vector<std::string> refused;
    for (Entry& entry : entries) {
        // Each entry is judged by itself: a refused one keeps its old value and does not stop
        // those after it.
        const auto known = values.find(entry.key);
        if (known == values.end()) {
            refused.push_back(fmt::format("{}:{}: there is no setting {}", kFileName, entry.line, entry.key));
        } else if (!entry.value || entry.value->index() != known->second.index()) {
            refused.push_back(fmt::format("{}:{}: {} has the wrong type", kFileName, entry.line, entry.key));
        } else if (IsBelowZero(*entry.value)) {
            refused.push_back(fmt::format("{}:{}: {} is below zero", kFileName, entry.line, entry.key));
        } else {
            // Assigned in place: a reference that Text gave out earlier stays valid and now reads
            // the new text.
            known->second = std::move(*entry.value);
        }
    }
    return refused;
}

template <class T>
const T& Settings::Get(std::string_view key) const {
    const auto found = values.find(key);
    // get_if gives null when the value holds the other type, so a missing key and a wrong type end
    // in the same error.
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    if (!value) throw AssetError(ShippedPath(), 0, fmt::format("{} is missing or has the wrong type", key));
    return *value;
}

const std::string& Settings::Text(std::string_view key) const { return Get<std::string>(key); }

int Settings::Number(std::string_view key) const { return Get<int>(key); }

}  // namespace frostrow
