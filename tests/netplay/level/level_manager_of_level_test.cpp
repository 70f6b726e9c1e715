#include "core/data/game_data.h"
#include "core/level/after_level.h"
#include "support/networked_level.h"

namespace frostrow {
namespace {

using enum DirectionIce;
using CampaignLevel = NetworkedLevelTest;

TEST_F(CampaignLevel, EatingEveryWaveWinsAndLeadsHome) {
    PlayAlone(R"(
        #######
        #1o*p*#
        #######)",
              {FruitKind::Banana, FruitKind::Orange});
    Walk(dir_Right, 3);
    RunUntil([] { return Scenes::Active().name == "Menu"; });
    EXPECT_EQ(GameData::LevelUnlock(), 2);
    EXPECT_EQ(GameData::GetStarLevel("level_1").Text(), "100");
}

}  // namespace
}  // namespace frostrow
