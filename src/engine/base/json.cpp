/*
 * Wraps a JSON library so that each lookup checks the type first and falls back to an empty
 * result. Views can be chained without checks in between.
 */
#include "engine/base/json.h"

#include <nlohmann/json.hpp>

namespace frostrow {

JsonView JsonView::Parse(std::string_view text) {
    JsonView view;
    // The `false` turns exceptions off. Malformed text then gives a discarded value, which is
    // neither object, array, string nor boolean.
    view.value = std::make_shared<nlohmann::json>(nlohmann::json::parse(text, nullptr, false));
    return view;
}

JsonView JsonView::operator[](const std::string& member) const {
    JsonView view;
    // Points at the member but shares ownership of the whole document, so a view may outlive the
    // one it came from.
    if (value && value->contains(member)) view.value = {value, &value->at(member)};
    return view;
}

std::vector<JsonView> JsonView::Elements() const {
    std::vector<JsonView> elements;
    if (!value || !value->is_array()) return elements;
    for (const nlohmann::json& element : *value) elements.emplace_back().value = {value, &element};
    return elements;
}

std::string JsonView::Text() const { return value && value->is_string() ? value->get<std::string>() : ""; }

bool JsonView::Flag() const { return value && value->is_boolean() && value->get<bool>(); }

std::map<std::string, std::string> JsonView::Texts() const {
    std::map<std::string, std::string> texts;
    if (!value || !value->is_object()) return texts;
    for (const auto& [name, member] : value->items()) {
        if (member.is_string()) texts[name] = member.get<std::string>();
    }
    return texts;
}

std::string ToJson(const std::map<std::string, std::string>& texts) {
    // By default dump throws on bytes that are no UTF-8.
    return nlohmann::json(texts).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace frostrow
