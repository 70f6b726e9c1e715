/*
 * Feeds TOML text to Settings::Override and checks both the complaints it returns and the values
 * that hold afterwards. A bad key costs that key alone, while text that cannot be parsed changes
 * nothing.
 */
#include "engine/ports/settings.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace frostrow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Settings, AreOverriddenKeyByKey) {
    Settings settings(Assets("assets"));
    const std::string packageId = settings.Text("app.package_id");

    EXPECT_THAT(
        settings.Override("[app]\nversion_code = 7\npackage_id = 3\nzest = 'x'"),
        ElementsAre(HasSubstr(":3: app.package_id has the wrong type"), HasSubstr(":4: there is no")));
    // The bracket is never closed, so the 8 is not taken and the next check still finds 7.
    EXPECT_THAT(settings.Override("[app\nversion_code = 8"), ElementsAre(HasSubstr("publisher.toml:1")));
    EXPECT_EQ(settings.Number("app.version_code"), 7);
    EXPECT_EQ(settings.Text("app.package_id"), packageId);
    EXPECT_THROW(settings.Text("app.version_code"), AssetError);
}

// A number below zero would have the ads retry without pause, or give up on every download at once.
TEST(Settings, RefuseANumberBelowZeroByName) {
    Settings settings(Assets("assets"));
    for (const char* key :
         {"ads.retry_seconds", "ads.download_timeout_seconds", "network.discovery_handshake"}) {
        SCOPED_TRACE(key);
        const int shipped = settings.Number(key);
        EXPECT_THAT(settings.Override(fmt::format("{} = -1", key)),
                    ElementsAre(fmt::format("publisher.toml:1: {} is below zero", key)));
        EXPECT_EQ(settings.Number(key), shipped);
        // Zero is the lowest number accepted, and it replaces the shipped one.
        EXPECT_THAT(settings.Override(fmt::format("{} = 0", key)), testing::IsEmpty());
        EXPECT_EQ(settings.Number(key), 0);
    }
}

}  // namespace
}  // namespace frostrow
