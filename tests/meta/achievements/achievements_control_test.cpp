/*
 * Checks the achievement registry at two levels: the shipped table of 45 rows, and what progress
 * calls do to stored counts, unlock flags and popups. Tests push progress through Achievements or
 * an enemy object, then read the result from the registry singleton, the Store or the popup grid.
 * The last test feeds the loader broken tables and expects each error to point at the offending
 * line.
 */
#include "meta/achievements/achievements_control.h"

#include "core/data/game_data.h"
#include "core/events/achievements.h"
#include "core/events/event_dispatcher.h"
#include "engine/ports/store.h"
#include "meta/achievements/enemy_info.h"
#include "support/equipped_runtime.h"

namespace frostrow::Merita {
namespace {

class Registry : public EquippedTest {
protected:
    // Dereferences the lookup at once, so pass only ids that the registry holds.
    static ProgressAchievement& ById(int id) {
        return *AchievementsControl::Instance().FindAchievementByID(id);
    }
    static std::size_t Popups() {
        return AchievementsControl::Instance().achievementsGrid->ChildList().size();
    }
};

TEST_F(Registry, ShipsAnAchievementForEveryReward) {
    ASSERT_EQ(AchievementsControl::Instance().GetAchievements().size(), 45U);
    for (int id = 0; id < 45; ++id) {
        // Ids are ordered: everything from kDailyBanana up to 44 is a daily mission, and
        // everything below it is not.
        EXPECT_EQ(ById(id).GetDailyAchievement(), id >= Achievements::kDailyBanana) << id;
        EXPECT_TRUE(Localization::HasTerm(ById(id).GetHeader())) << id;
        EXPECT_TRUE(Use<Assets>().Find("art/" + ById(id).GetUnlockedIcon() + ".svg")) << id;
        // From 200 on, a row that lacks one would round to 100 % and could be claimed.
        if (id != Achievements::kDailyTimeOnline) {
            EXPECT_LT(ById(id).MAX_PROGRESS_VALUE, 200) << id;
        }
    }
    EXPECT_EQ(ById(Achievements::kDailyTimeOnline).MAX_PROGRESS_VALUE, 1500);
}

TEST_F(Registry, AddsToTheStoredCountAndAnnouncesAnUnlockOnce) {
    std::vector<int> announced;
    EventDispatcher::RegisterListener(EventID::AchievementComplete,
                                      std::make_shared<EventDispatcher::Callback>([&](const Event& event) {
                                          announced.push_back(event.Param<int>());
                                      }));
    // Starting one short of the maximum lets the first step land exactly on it. The second step
    // must neither raise the count nor announce again, and id 45, one past the last row, must be
    // ignored.
    const int maximum = ById(Achievements::kKiwi).MAX_PROGRESS_VALUE;
    Use<Store>().SetInt("achievement_progress7", maximum - 1);

    Achievements::AddProgress(Achievements::kKiwi);
    Achievements::AddProgress(Achievements::kKiwi);
    Achievements::AddProgress(45);
    EXPECT_EQ(Use<Store>().GetInt("achievement_progress7"), maximum);
    EXPECT_TRUE(Use<Store>().GetFlag("state7"));
    EXPECT_EQ(announced, std::vector<int>{Achievements::kKiwi});
    EXPECT_EQ(Popups(), 1U);
    // The popup removes itself from the grid within four seconds.
    Run(4);
    EXPECT_EQ(Popups(), 0U);
}

TEST_F(Registry, AStepOverTheMaximumDoesNotUnlock) {
    ProgressAchievement& kiwi = ById(Achievements::kKiwi);
    // Unlocking needs the count to land exactly on the maximum. With a maximum of m, the first
    // call goes to m + 1 and the second to m + 2, so neither hits it and the row stays locked.
    Achievements::AddProgress(Achievements::kKiwi, kiwi.MAX_PROGRESS_VALUE + 1);
    Achievements::AddProgress(Achievements::kKiwi);
    EXPECT_FALSE(kiwi.GetState());
    EXPECT_EQ(kiwi.GetProgress(), kiwi.MAX_PROGRESS_VALUE + 2);

    // This call unlocks whatever the count is, and shows the popup too.
    AchievementsControl::Instance().GetAchievementWithPopup(&kiwi);
    EXPECT_TRUE(kiwi.GetState());
    EXPECT_EQ(Popups(), 1U);
}

TEST_F(Registry, OnlyTheTwoFruitsOfTheDayCount) {
    // The index names the first fruit of the day. Daily ids below it must stay at 0, while each
    // one from it up to and including kDailyShieldByAd takes its single step.
    GameData::FruitInDayIndex.Set(Achievements::kDailyStrawberry);
    for (int id = Achievements::kDailyBanana; id <= Achievements::kDailyShieldByAd; ++id) {
        Achievements::AddProgress(id);
        EXPECT_EQ(ById(id).GetProgress(), id >= Achievements::kDailyStrawberry ? 1 : 0) << id;
    }
}

TEST_F(Registry, AnEnemyIsMetTwoSecondsAfterItAppears) {
    // One id serves the enemy component, the encounter record and the achievement, so meeting the
    // enemy unlocks the row with the same id.
    const int id = Encounter::Of(EnemyKind::Roller);
    Object::Create("Enemy").Add<AchevementEnemy>(id);
    Run(1.9f);
    EXPECT_FALSE(Encounter::WasMet(id));
    // 1.9 + 0.2 = 2.1 seconds, just past the two-second threshold.
    Run(0.2f);
    EXPECT_TRUE(Use<Store>().GetFlag("Monster15"));
    EXPECT_TRUE(ById(id).GetState());
}

TEST_F(Registry, RefusesABadDefinitionWithItsLine) {
    // This valid row opens each table. The second row is then wrong in its own way: a repeated id
    // 3, an id of 45 beyond the last, a maximum of 0, or a missing header and icon.
    constexpr const char* kSound = R"({ id = 3, maximum = 1, header = "a", icon = "b" })";
    for (const char* entry :
         {kSound, R"({ id = 45, maximum = 1, header = "a", icon = "b" })",
          R"({ id = 4, maximum = 0, header = "a", icon = "b" })", "{ id = 4, maximum = 1 }"}) {
        Use<Assets>().Override("bad.toml", fmt::format("achievements = [{},\n{}]", kSound, entry));
        try {
            LoadAchievements(Use<Assets>(), "bad.toml");
            ADD_FAILURE() << entry;
        } catch (const AssetError& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with("bad.toml:2:")) << error.what();
        }
    }
}

}  // namespace
}  // namespace frostrow::Merita
