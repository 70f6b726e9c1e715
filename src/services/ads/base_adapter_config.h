#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/ports/settings.h"
#include "services/ads/ads_type.h"

namespace frostrow::Velkor {

// The publisher's ad units, and how patiently they are loaded.
struct BaseAdapterConfig {
    struct Units {
        // The default units. The first is loaded before all others.
        std::vector<std::string> ids;
        // Placement names with their unit ids.
        std::vector<std::pair<std::string, std::string>> placements;

        // Takes ids, and names and ids in turn, separated by ";". A name without an id is ignored.
        static Units Parse(std::string_view ids, std::string_view placements);
        // Empty for an unknown placement. Of two entries for one name the later holds.
        std::string UnitOf(const std::string& placement) const;
    };

    static BaseAdapterConfig From(const Settings& settings);

    float AdsErrorRetryInterval = 3;
    float AdsDownloadTimeout = 30;
    std::string ApplovingSDKKey;
    std::map<AdsType, Units> units;
};

}  // namespace frostrow::Velkor
