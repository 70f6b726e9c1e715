#include <gmock/gmock.h>

#include "core/data/game_data.h"
#include "engine/ports/store.h"
#include "support/journey.h"

namespace frostrow {
namespace {

using testing::Contains;
using testing::Field;
using testing::HasSubstr;

class MachineFaults : public Journey {};

// Only a file edited by hand holds such balances; the game starts from nothing of them.
TEST_F(MachineFaults, ABalanceBelowZeroLoadsAsNothingWithAWarning) {
    Store& store = Use<Store>();
    for (const char* key : {"DiamondOff", "KeyOff", "ShieldOff", "Speed", "StarOff", "PointStarToSpin"}) {
        store.SetInt(key, -60'000);
    }
    store.SetInt("SpeedOff", 4);
    GameData::IsTutorial.Set(true);
    WaitForScene("Menu");

    EXPECT_EQ(GameData::Diamond(), 0);
    EXPECT_EQ(GameData::Key(), 0);
    EXPECT_EQ(GameData::Shield(), 0);
    EXPECT_EQ(GameData::Speed(), 4);
    EXPECT_EQ(GameData::Star(), 0);
    EXPECT_EQ(UserLocalData::NumberStarToSpin(), 0);
    EXPECT_EQ(store.GetInt("Speed"), 0);
    EXPECT_THAT(TakeHeard().log, Contains(Field(&Heard::Line::text, HasSubstr("DiamondOff was -60000"))));
}

}  // namespace
}  // namespace frostrow
