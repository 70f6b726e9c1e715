#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "services/analytics/analytics_ids.h"

namespace frostrow {

struct OfferedLanguage {
    // As Localization knows it.
    std::string_view name;
    ButtonID button;
};

// In the order of their tick marks.
inline constexpr std::array<OfferedLanguage, 4> kOfferedLanguages{{
    {"English (United States)", ButtonID::English},
    {"Portuguese (Brazil)", ButtonID::Portugal},
    {"Russian", ButtonID::Russian},
    {"Spanish (Castilian)", ButtonID::Spanish},
}};

// A button of the language page.
class SetLanguage final : public Component {
public:
    explicit SetLanguage(std::string_view language) : language(language) {}

    void ApplyLanguage();

private:
    std::string language;
};

// Ticks the current language. One that the page does not offer leaves the ticks as they are.
class UpdateTextLanguage final : public Component {
public:
    std::vector<Ref<Object>> listCheck;

    void UpdateText();

    void OnEnable() override { ShowTick(); }

private:
    void ShowTick();
};

}  // namespace frostrow
