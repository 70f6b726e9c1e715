/*
 * Puts one scene on the build list for each campaign level, all made by the same builder, which
 * creates the level manager first because the maze, the HUD and the result pages are all given it.
 */
#include "scenes/level/campaign_scene.h"

#include "core/data/campaign.h"
#include "play/level/level_scene.h"
#include "scenes/level/board.h"
#include "scenes/level/chest_page.h"
#include "scenes/level/hud_parts.h"
#include "scenes/level/networked_maze.h"
#include "scenes/level/result_pages.h"

namespace frostrow {

using namespace Kit;
using WLanKorvel::LevelManagerOfLevel;

namespace {

void BuildCampaignScene() {
    const std::optional<LevelData> level = LoadLevelOrGoHome();
    if (!level) return;

    auto& manager = Object::Create("LevelManager").Add<LevelManagerOfLevel>();
    manager.timeGame = level->time;
    BuildNetworkedMaze(*level, manager);

    NetworkedHud hud = BuildNetworkedHud(*level, manager);
    hud.title.SetTerm("LEVEL", " " + LevelScene::NumberText());
    manager.scoreText = AddCounter(hud.displays, "icon/trophy", TopLeft(175, -56, 250, 72));
    // The mark goes on the label's parent, because a mark covers all that is drawn below its
    // object, and on the label it would cover the score text alone.
    KeepSceneryClearOf(*manager.scoreText->Owner().Parent());
    manager.starCountUI = AddStarRow(hud.displays, Top(-450, -56, 0, 80));
    AddKeyRow(hud.displays, Top(450, -56, 0, 80));
    AddResultPages(hud, manager);
    AddChestPage(hud.pages);
}

}  // namespace

void AddCampaignScenes() {
    for (int level = 1; level <= kLastLevel; ++level) Scenes::Add(LevelSceneName(level), BuildCampaignScene);
}

}  // namespace frostrow
