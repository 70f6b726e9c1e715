/*
 * Loads the plain colours and the variants into complete tables, then swaps var(--name) references
 * in a text for the values of one table. Colours are resolved while loading, so Apply needs a
 * single lookup for each reference.
 */
#include "engine/render/palette.h"

#include <fmt/format.h>

#include "engine/ports/toml_asset.h"

namespace frostrow {

Palette::Palette(const Assets& assets) {
    const toml::table file = Toml::Read(assets, "art/palette.toml");
    Colors& plain = variants[""];
    const auto read = [&plain](const toml::table* table, Colors& into) {
        if (!table) return;
        for (const auto& [name, entry] : *table) {
            const std::string& value = Toml::Text(entry);
            // An alias is looked up among the plain colours, even inside a variant. Within the
            // plain colours it can only name one that was read before it.
            const auto named = plain.find(value);
            if (named == plain.end() && !value.starts_with('#') && value != "none") {
                Toml::Refuse(entry, fmt::format("\"{}\" is no colour", value));
            }
            into[std::string(name.str())] = named == plain.end() ? value : named->second;
        }
    };

    read(file["colors"].as_table(), plain);
    if (const toml::table* tables = file["variants"].as_table()) {
        for (const auto& [name, table] : *tables) {
            // Starting from a copy of the plain colours makes the variant complete; its own
            // entries then replace some.
            read(table.as_table(), variants[std::string(name.str())] = plain);
        }
    }
}

std::string Palette::Apply(std::string_view text, std::string_view variant, std::string_view file) const {
    const auto colors = variants.find(variant);
    if (colors == variants.end()) {
        throw AssetError(file, 0, fmt::format("the palette has no variant \"{}\"", variant));
    }

    constexpr std::string_view kOpening = "var(--";
    std::string result;
    std::size_t done = 0;
    // With ink as #112233, "fill:var(--ink)" is found at 5, the name starts at 11, and copying
    // resumes at 15.
    for (std::size_t at = 0; (at = text.find(kOpening, done)) != text.npos;) {
        const std::size_t nameAt = at + kOpening.size();
        const std::string_view name = text.substr(nameAt, text.find(')', nameAt) - nameAt);
        const auto color = colors->second.find(name);
        if (color == colors->second.end()) {
            const auto line = static_cast<int>(std::ranges::count(text.substr(0, at), '\n')) + 1;
            throw AssetError(file, line, fmt::format("the palette has no colour \"{}\"", name));
        }
        result.append(text.substr(done, at - done)).append(color->second);
        // Without a closing bracket the name runs to the end of the text, and the cap keeps the
        // last substr in range.
        done = std::min(nameAt + name.size() + 1, text.size());
    }
    return result.append(text.substr(done));
}

Color Palette::Named(std::string_view name) const {
    const std::string hex = Apply("var(--" + std::string(name) + ")", "", "art/palette.toml");
    // Drops the leading # before the digits are read.
    return Color::Hex(static_cast<std::uint32_t>(std::stoul(hex.substr(1), nullptr, 16)));
}

}  // namespace frostrow
