/*
 * Checks where player data is stored and what of it is uploaded, for a guest and for an account.
 * The loggedOn flag picks the key at each access: a guest's progress goes under a key ending in
 * "Off", an account's under the plain key. The fixture collects the uploads as "key=text", so the
 * tests can compare them in order.
 */
#include "core/data/game_data.h"

#include <gmock/gmock.h>

#include "engine/ports/store.h"
#include "engine/scene/object.h"
#include "support/fake_ports.h"
#include "support/test_runtime.h"

namespace frostrow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GameDataTest : public RuntimeTest {
protected:
    GameDataTest() {
        account.upload.Connect(
            Object::Create("Cloud"),
            [this](const std::string& key, const std::string& text) { uploads.push_back(key + '=' + text); });
    }

    Store& store = Use<Store>();
    AccountLink& account = Static<AccountLink>();
    std::vector<std::string> uploads;
};

TEST_F(GameDataTest, AGuestWritesTheOfflineTwinsAndUploadsNothing) {
    GameData::Diamond.Set(500);
    GameData::UnlockSkin(3);
    GameData::SetStarLevel("level_12", {{true, false, true}});
    GameData::IsShowPollifish.Set(true);

    EXPECT_EQ(store.GetInt("DiamondOff"), 500);
    EXPECT_EQ(store.GetInt("UnlockSkin3Off"), 1);
    EXPECT_EQ(store.GetText("level_12Off"), "101");
    EXPECT_THAT(uploads, IsEmpty());

    account.loggedOn = true;
    // Logging on switches to the plain keys, which hold nothing yet, so the guest's progress is
    // out of sight. Skin 0 counts as unlocked without a stored value, and IsShowPollifish is
    // shared by guest and account.
    EXPECT_EQ(GameData::Diamond(), 0);
    EXPECT_FALSE(GameData::IsUnlockedSkin(3));
    EXPECT_TRUE(GameData::IsUnlockedSkin(0));
    EXPECT_EQ(GameData::GetStarLevel("level_12").Count(), 0);
    EXPECT_TRUE(GameData::IsShowPollifish());
}

TEST_F(GameDataTest, AnAccountWritesThePlainKeysAndUploadsItsProgress) {
    account.loggedOn = true;
    GameData::Shield.Add(2);
    GameData::TimeShield.Set(28);
    GameData::UnlockSkin(3);
    GameData::UnlockSkinFalse(4);
    GameData::IsShowPollifish.Set(true);
    GameData::Rated.Set(true);
    GameData::SetStarLevel("level_1", {{true, true, true}});

    // The balance starts at 5, so adding 2 gives 7. What is uploaded is the new balance and not
    // the amount added; Rated and the stars of a level are stored without an upload.
    EXPECT_EQ(store.GetInt("Shield"), 7);
    EXPECT_THAT(uploads, ElementsAre("Shield=7", "TimeShield=28", "UnlockSkin3=1", "UnlockSkin4=0",
                                     "IsShowPollifish=True"));
}

TEST_F(GameDataTest, DamagedValuesReadAsTheirDefaults) {
    const FakeDevice& device = ProvideFake<Device, FakeDevice>();
    // Each value has the wrong type or lies outside what its reader accepts: text for a number, an
    // int for a real, 2 for a bool and a date in an unreadable format.
    store.SetText("LevelUnlockOff", "seven");
    store.SetInt("Opacity", 1);
    store.SetInt("Vibration", 2);
    store.SetText("LastDay", "31/12/2026");

    EXPECT_EQ(GameData::LevelUnlock(), 1);
    EXPECT_EQ(GameData::Opacity(), 0.5f);
    EXPECT_FALSE(GameData::Vibration());
    EXPECT_EQ(GameData::LastDay(), device.now);
    // A record is exactly three characters, each 0 or 1; anything else reads as no stars.
    for (const char* record : {"", "11", "1111", "1x1", "121"}) {
        store.SetText("level_1Off", record);
        EXPECT_EQ(GameData::GetStarLevel("level_1").Text(), "000") << record;
    }
}

TEST_F(GameDataTest, ABalanceNeverWrapsAround) {
    GameData::Diamond.Set(std::numeric_limits<int>::max() - 1);
    // Plain int addition would overflow here; the balance stops at the largest int instead.
    GameData::Diamond.Add(3000);
    EXPECT_EQ(GameData::Diamond(), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace frostrow
