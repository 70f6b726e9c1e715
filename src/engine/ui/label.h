#pragma once

#include <string>

#include "engine/render/renderer.h"
#include "engine/ui/localization.h"

namespace frostrow {

struct TextStyle {
    // The largest size; the text shrinks where its box is too small.
    float size = 40;
    Color color;
    Align align = Align::Centre;
    bool wrap = false;
    // Understands <color=#rrggbb> spans, so it is not for names that players chose.
    bool rich = false;
    float outlineWidth = 0;
    Color outline;
};

// A text in its object's box: either as it was given, or a term that follows the current language.
class Label final : public Renderer {
public:
    explicit Label(TextStyle style = {}) : style(style) {}

    // What it shows now.
    const std::string& Text() const;
    void SetText(std::string value);
    void SetNumber(int number) { SetText(std::to_string(number)); }
    // The suffix follows the term's text in every language: SetTerm("LEVEL", " 5").
    void SetTerm(std::string value, std::string suffix = "");
    // Fills {NAME} in the term's text.
    void SetParameter(const std::string& name, std::string value);

    void Draw(const Brush& brush) const override;

    TextStyle style;

private:
    std::string term;
    std::string termSuffix;
    Localization::Parameters parameters;
    mutable std::string text;
    // The language that `text` was looked up in.
    mutable std::string language;
};

}  // namespace frostrow
