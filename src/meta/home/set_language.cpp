/*
 * Switches the language for a button and moves the tick to the current one. Both look the name up
 * in one table.
 */
#include "meta/home/set_language.h"

#include "core/events/event_dispatcher.h"
#include "core/ui/show_only.h"
#include "engine/ui/localization.h"
#include "services/analytics/orvo_analytic.h"

namespace frostrow {
namespace {

auto FindOffered(std::string_view name) {
    return std::ranges::find(kOfferedLanguages, name, &OfferedLanguage::name);
}

}  // namespace

void SetLanguage::ApplyLanguage() {
    // An unknown name ends here, neither reported nor applied.
    if (!Localization::HasLanguage(language)) return;
    // A language that Localization has but the table lacks is applied without a report.
    if (const auto* offered = FindOffered(language); offered != kOfferedLanguages.end()) {
        OrvoAnalytic::i_buttonClick(ChannelID::SettingPopup, offered->button,
                                    OrvoAnalytic::ProgressDetails());
    }
    Localization::SetLanguage(language);
}

void UpdateTextLanguage::UpdateText() {
    PostEvent(*this, EventID::UpdateData);
    ShowTick();
}

void UpdateTextLanguage::ShowTick() {
    const auto* offered = FindOffered(Localization::CurrentLanguage());
    if (offered == kOfferedLanguages.end()) return;
    // The place in the table picks the tick: Russian, the third entry, gives 2.
    ShowOnly(listCheck, static_cast<int>(offered - kOfferedLanguages.begin()));
}

}  // namespace frostrow
