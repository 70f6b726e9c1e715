/*
 * Serves texts from one shared Library, which reads the list of languages when it is built and
 * each language's own file when a term is first sought in it. A lookup tries the current language,
 * then the first in the list, and Text() fills the parameters into what it finds. SetLanguage only
 * moves the `current` pointer and stores the name, so texts that were already handed out do not
 * change.
 */
#include "engine/ui/localization.h"

#include <optional>

#include "engine/ports/device.h"
#include "engine/ports/store.h"
#include "engine/ports/toml_asset.h"
#include "engine/scene/log.h"
#include "engine/scene/runtime.h"

namespace frostrow::Localization {
namespace {

constexpr const char* kStoreKey = "Language";

void Flatten(const toml::table& table, const std::string& prefix, Terms& terms) {
    for (const auto& [key, node] : table) {
        // The prefix carries the path of the tables around this one: `quit` in `[pause.menu]` is
        // reached with "pause.menu." and becomes "pause.menu.quit".
        const std::string term = prefix + std::string(key);
        if (node.is_table()) {
            Flatten(*node.as_table(), term + ".", terms);
        } else {
            terms[term] = Toml::Text(node);
        }
    }
}

// "English (UK)" gives "English". Without a region, find returns npos and substr keeps the whole
// name.
std::string_view WithoutRegion(std::string_view name) { return name.substr(0, name.find(" (")); }

struct Language {
    // Read on first use: a player needs one language, or two.
    const Terms& Load() {
        if (terms) return *terms;
        // Set before the read, so the file is tried only once. If reading fails, the terms hold
        // just what was gathered until then.
        terms.emplace();
        Log::Guard("texts",
                   [this] { Flatten(Toml::Read(Use<Assets>(), "text/" + code + ".toml"), "", *terms); });
        return *terms;
    }

    std::string name;
    std::string code;
    std::optional<Terms> terms;
};

struct Library {
    Library() {
        Log::Guard("texts", [this] { ReadLanguages(); });
        // One nameless language with its terms already set keeps front() and `current` valid when
        // the list gave nothing, and Load() then has no file to read for it.
        if (languages.empty()) languages.push_back({.terms = Terms()});

        // `current` points into the vector, so no language may be added from here on. Each later
        // choice overrides the one before: first in the list, then the device's, then the stored
        // one.
        current = &languages.front();
        const Device* device = Runtime::Current().FindPort<Device>();
        for (Language& language : languages) {
            if (device && language.code == device->Language()) current = &language;
        }
        if (Language* stored = Find(Use<Store>().GetText(kStoreKey))) current = stored;
    }

    void ReadLanguages() {
        const toml::table file = Toml::Read(Use<Assets>(), "text/languages.toml");
        for (const toml::node& node : Toml::List(Toml::Need(file, "languages"))) {
            const toml::table& entry = Toml::Table(node);
            languages.push_back(
                {Toml::Text(Toml::Need(entry, "name")), Toml::Text(Toml::Need(entry, "code"))});
        }
    }

    Language* Find(std::string_view name) {
        for (Language& language : languages) {
            if (WithoutRegion(language.name) == WithoutRegion(name)) return &language;
        }
        return nullptr;
    }

    const std::string* Lookup(std::string_view term) {
        // The first language's file is loaded only once a term is missing from the current one.
        for (Language* language : {current, &languages.front()}) {
            const Terms& terms = language->Load();
            if (const auto found = terms.find(term); found != terms.end()) return &found->second;
        }
        return nullptr;
    }

    std::vector<Language> languages;
    Language* current = nullptr;
};

// In one pass, so that braces in a value, such as a player's name, stay as they are.
std::string Fill(std::string_view text, const Parameters& parameters) {
    std::string filled;
    while (true) {
        const std::size_t open = text.find('{');
        const std::size_t close = text.find('}', open);
        // Also ends a text without an opening brace: `open` is then npos, and a search from there
        // finds nothing. An unclosed brace stays in the text.
        if (close == std::string_view::npos) return filled += text;
        filled += text.substr(0, open);
        // In "Level {N}!" the braces are at 6 and 8, so the name is the 1 character at 7 and "!"
        // is left for the next round. A name without a parameter is replaced by nothing.
        const auto value = parameters.find(std::string(text.substr(open + 1, close - open - 1)));
        if (value != parameters.end()) filled += value->second;
        text.remove_prefix(close + 1);
    }
}

}  // namespace

std::vector<std::string> Languages() {
    std::vector<std::string> names;
    for (const Language& language : Static<Library>().languages) names.push_back(language.name);
    return names;
}

const std::string& CurrentLanguage() { return Static<Library>().current->name; }

bool HasLanguage(std::string_view name) { return Static<Library>().Find(name) != nullptr; }

void SetLanguage(std::string_view name) {
    Language* language = Static<Library>().Find(name);
    if (!language) return;
    Static<Library>().current = language;
    // Stores the name as the list spells it, even if the caller left out the region.
    Use<Store>().SetText(kStoreKey, language->name);
}

std::string Text(std::string_view term, const Parameters& parameters) {
    if (const std::string* text = Static<Library>().Lookup(term)) return Fill(*text, parameters);
    Log::Error("There is no term \"{}\"", term);
    return std::string(term);
}

bool HasTerm(std::string_view term) { return Static<Library>().Lookup(term) != nullptr; }

const Terms& TermsOf(std::string_view language) {
    Language* found = Static<Library>().Find(language);
    if (!found) throw std::invalid_argument("no such language");
    return found->Load();
}

}  // namespace frostrow::Localization
