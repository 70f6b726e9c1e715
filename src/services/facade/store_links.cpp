/*
 * Cuts a bare id or a full page address down to its id, then rebuilds the web page's address on
 * the host set under links.store. The host that a link came with is therefore dropped.
 */
#include "services/facade/store_links.h"

#include "engine/ports/device.h"
#include "engine/ports/settings.h"
#include "engine/scene/log.h"
#include "engine/scene/runtime.h"

namespace frostrow {
namespace {

constexpr const char* kAppPage = "/store/apps/details?id=";
constexpr const char* kDeveloperByNumber = "/store/apps/dev?id=";
constexpr const char* kDeveloperByName = "/store/apps/developer?id=";

const std::string& Host() { return Use<Settings>().Text("links.store"); }

// What follows the page's path in a full address, or else the whole link.
std::string IdOn(std::string_view page, const std::string& link) {
    const std::size_t at = link.rfind(page);
    return at == link.npos ? link : link.substr(at + page.size());
}

void Open(const char* page, const std::string& id) {
    if (!Host().empty()) Use<Device>().OpenUrl(Host() + page + id);
}

}  // namespace

std::string StoreLinks::PackageOf(const std::string& link) { return IdOn(kAppPage, link); }

void StoreLinks::OpenAppPage(const std::string& link) { Open(kAppPage, PackageOf(link)); }

void StoreLinks::OpenDeveloperPage(const std::string& link) {
    const std::string rest = IdOn(kDeveloperByNumber, link);
    Log::Debug("Link:{}", rest);
    // Numbers and names have separate pages. An address of the by-name page does not match the
    // first cut, so it arrives here whole, counts as a name and is cut by the second IdOn. From
    // "/store/apps/dev?id=42" only "42" is left, which is numeric.
    const bool numeric = !rest.empty() && rest.find_first_not_of("0123456789") == rest.npos;
    Open(numeric ? kDeveloperByNumber : kDeveloperByName, IdOn(kDeveloperByName, rest));
}

void StoreLinks::OpenInMarket(const std::string& package) {
    Use<Device>().OpenUrl("market://details?id=" + package);
}

}  // namespace frostrow
