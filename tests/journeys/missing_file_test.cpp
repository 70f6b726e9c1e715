#include <gmock/gmock.h>

#include "core/data/game_data.h"
#include "engine/ports/assets.h"
#include "support/journey.h"

namespace frostrow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Missing {
    const char* file;
    // Where the player meets it.
    const char* button;
};

void PrintTo(const Missing& missing, std::ostream* out) { *out << missing.file; }

// A shipped file that is gone costs one line that names it, and the player goes on from the home screen.
class AMissingFile : public Journey, public testing::WithParamInterface<Missing> {};

TEST_P(AMissingFile, IsNamedOnceAndThePlayerGoesOn) {
    GameData::IsTutorial.Set(true);
    Use<Assets>().Withhold(GetParam().file);
    WaitForScene("Menu");
    Tap(GetParam().button);
    Step(5);
    WaitForScene("Menu");
    Press(KeyCode::Escape);
    Step(1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(GetParam().file)));
    Tap("PlayLevelNow.LevelClick");
}

INSTANTIATE_TEST_SUITE_P(, AMissingFile,
                         testing::Values(Missing{"levels/level_1.toml", "PlayLevelNow.LevelClick"},
                                         Missing{"art/backdrop/home.svg", "UIMenuController.SettingClick"}));

}  // namespace
}  // namespace frostrow
