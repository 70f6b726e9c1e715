#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace frostrow::Velkor {

// The gate of the boot scene. A device that is on one of its lists stays there, silently; any other goes
// on to the splash. Only a positive match stops a device.
class APlayerFilter final : public Component {
public:
    // All in lower case. A region matches an entry that it contains.
    std::vector<std::string> RestrictLanguages{"zh"};
    std::vector<std::string> RestrictRegions{"cn", "zh"};
    std::vector<std::string> RestrictRegionsByIP{"cn"};
    // Answers with a JSON object that holds "country_code". Without an address that test is skipped.
    std::string IPSite;
    // Starts whatever must not run on a stopped device, just before the splash is loaded.
    std::function<void()> onAdmitted;

    void Start() override;

private:
    void Admit();
};

}  // namespace frostrow::Velkor
