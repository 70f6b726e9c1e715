/*
 * Resolves a label's text when it is asked for: a term is looked up again only when the cached
 * text's language differs from the current one.
 */
#include "engine/ui/label.h"

namespace frostrow {

const std::string& Label::Text() const {
    if (!term.empty() && language != Localization::CurrentLanguage()) {
        language = Localization::CurrentLanguage();
        text = Localization::Text(term, parameters) + termSuffix;
    }
    return text;
}

void Label::SetText(std::string value) {
    // With no term, Text() returns this value as it is in every language.
    term.clear();
    text = std::move(value);
}

void Label::SetTerm(std::string value, std::string suffix) {
    term = std::move(value);
    termSuffix = std::move(suffix);
    language.clear();
    // Looked up now, so that an unknown term is reported even if nothing is ever drawn.
    Text();
}

void Label::SetParameter(const std::string& name, std::string value) {
    // Parameters outlive a change of term, so one set before SetTerm is already there for its
    // lookup.
    parameters[name] = std::move(value);
    language.clear();
}

void Label::Draw(const Brush& brush) const {
    brush.Text({Text(), Owner().Size(), style.size, style.align, style.wrap, style.rich, style.outlineWidth,
                style.outline},
               style.color);
}

}  // namespace frostrow
