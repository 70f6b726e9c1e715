#include "engine/ports/settings.h"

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
    EXPECT_THAT(settings.Override("[app\nversion_code = 8"), ElementsAre(HasSubstr("publisher.toml:1")));
    EXPECT_EQ(settings.Number("app.version_code"), 7);
    EXPECT_EQ(settings.Text("app.package_id"), packageId);
    EXPECT_THROW(settings.Text("app.version_code"), AssetError);
}

}  // namespace
}  // namespace frostrow
