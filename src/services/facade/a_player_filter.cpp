#include "services/facade/a_player_filter.h"

#include "core/utility.h"
#include "engine/base/json.h"
#include "engine/base/text.h"
#include "engine/ports/device.h"
#include "engine/ports/http.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scenes.h"

namespace frostrow::Velkor {
namespace {

constexpr int kSplashPosition = 1;
constexpr float kLookUpSeconds = 3;

bool IsListed(const std::string& region, const std::vector<std::string>& entries) {
    const std::string code = LowerCase(region);
    return std::ranges::any_of(entries,
                               [&code](const std::string& entry) { return code.find(entry) != code.npos; });
}

}  // namespace

void APlayerFilter::Start() {
    const Device& device = Use<Device>();
    if (std::ranges::count(RestrictLanguages, device.Language()) > 0) return;
    if (IsListed(device.Region(), RestrictRegions)) return;
    if (RestrictRegionsByIP.empty() || IPSite.empty() || !Utility::HasInternet()) return Admit();

    const auto answered = [this](const HttpResponse& response) {
        const std::string country = JsonView::Parse(response.body)["country_code"].Text();
        if (!response.Ok() || !IsListed(country, RestrictRegionsByIP)) Admit();
    };
    Use<Http>().Get({IPSite, kLookUpSeconds}, Bind(answered));
}

void APlayerFilter::Admit() {
    if (onAdmitted) onAdmitted();
    Scenes::Load(kSplashPosition);
}

}  // namespace frostrow::Velkor
