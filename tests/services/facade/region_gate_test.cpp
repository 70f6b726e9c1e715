/*
 * Starts the whole game once per table row and looks at where it stands after five frames: in
 * Splash with several root objects, or held in Boot. Language or region can stop it without an
 * answer; otherwise it takes a look-up made online that returns an object with the text CN.
 */
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "scenes/game.h"
#include "support/equipped_runtime.h"

namespace frostrow {
namespace {

TEST(RegionGate, OnlyAPositiveMatchStopsTheGameAndThenNothingRuns) {
    constexpr const char* kChina = R"({"country_code": "CN"})";
    const struct {
        const char* language;
        const char* region;
        // Null for a look-up that fails.
        const char* answer;
        bool online;
        bool passes;
    } cases[] = {
        {"en", "US", R"({"country_code": "US"})", true, true},
        {"zh", "US", nullptr, true, false},
        {"en", "CN", nullptr, true, false},
        {"en", "US", kChina, true, false},
        {"en", "US", kChina, false, true},
        {"", "", nullptr, true, true},
        {"en", "US", R"(["CN"])", true, true},
        {"en", "US", R"({"country_code": 86})", true, true},
        {"en", "US", "", true, true},
    };
    for (const auto& [language, region, answer, online, passes] : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", language, region, answer ? answer : "failure"));
        // The ports are built inside the scope and destroyed before it ends, and both are new for
        // each row, so no row sees the settings of another.
        TestRuntime runtime;
        const Runtime::Scope scope(runtime);
        const TestPorts ports;
        ports.settings.Override("gate.geolocation = 'geo'");
        ports.device.language = language;
        ports.device.region = region;
        ports.device.reachability = online ? Reachability::CarrierData : Reachability::None;
        // A null answer leaves the address without a page, whereas an empty text is a page that
        // names no country.
        if (answer) ports.http.pages["geo"] = answer;

        InstallGame(runtime);
        runtime.RunFrames(5);
        EXPECT_EQ(Scenes::Active().name, passes ? "Splash" : "Boot");
        EXPECT_EQ(RootObjects().size() > 1, passes);
    }
}

}  // namespace
}  // namespace frostrow
