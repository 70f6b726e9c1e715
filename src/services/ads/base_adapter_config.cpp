/*
 * Turns flat text settings into lists of units by ad type, with one pair of keys for each type,
 * such as "ads.banner_units" and "ads.banner_placements".
 */
#include "services/ads/base_adapter_config.h"

#include "engine/base/text.h"

namespace frostrow::Velkor {

BaseAdapterConfig::Units BaseAdapterConfig::Units::Parse(std::string_view ids, std::string_view placements) {
    Units units{Split(ids, ';')};
    const std::vector<std::string> parts = Split(placements, ';');
    // The index stands on the id of each pair, so "a;u1;b" gives only the pair a and u1: b has no
    // partner at index 3 and is left out.
    for (std::size_t i = 1; i < parts.size(); i += 2) units.placements.emplace_back(parts[i - 1], parts[i]);
    return units;
}

std::string BaseAdapterConfig::Units::UnitOf(const std::string& placement) const {
    std::string unit;
    for (const auto& [name, id] : placements) {
        // The loop runs on after a match, which is what lets a later entry replace an earlier one.
        if (name == placement) unit = id;
    }
    return unit;
}

BaseAdapterConfig BaseAdapterConfig::From(const Settings& settings) {
    const auto unitsOf = [&settings](const std::string& kind) {
        return Units::Parse(settings.Text("ads." + kind + "_units"),
                            settings.Text("ads." + kind + "_placements"));
    };
    return {.AdsErrorRetryInterval = static_cast<float>(settings.Number("ads.retry_seconds")),
            .AdsDownloadTimeout = static_cast<float>(settings.Number("ads.download_timeout_seconds")),
            .ApplovingSDKKey = settings.Text("ads.sdk_key"),
            .units = {{AdsType::Banner, unitsOf("banner")},
                      {AdsType::Interstitial, unitsOf("interstitial")},
                      {AdsType::RewardedVideo, unitsOf("rewarded")}}};
}

}  // namespace frostrow::Velkor
