/*
 * Fills the runtime with the game's scenes and named resources, then asks for the first scene.
 */
#include "scenes/game.h"

#include "engine/scene/scenes.h"
#include "scenes/boot_scene.h"
#include "scenes/level/campaign_scene.h"
#include "scenes/level/networked_maze.h"
#include "scenes/level/versus_scene.h"
#include "scenes/local/maze_scene.h"
#include "scenes/local/tutorial_scene.h"
#include "scenes/login_scene.h"
#include "scenes/menu/menu_scene.h"
#include "scenes/session/room_scene.h"
#include "scenes/session/session_manager.h"
#include "scenes/splash_scene.h"

namespace frostrow {
namespace {

// The order is part of the rules: campaign level N stands at position N + 3.
void AddScenes() {
    Scenes::Add("Boot", BuildBootScene);
    Scenes::Add("Splash", BuildSplashScene);
    Scenes::Add("Menu", BuildMenuScene);
    Scenes::Add("level_0", BuildTutorialScene);
    // Boot, Splash, Menu and level_0 take positions 0 to 3, so level 1 lands on 4. A scene added
    // above this line would shift the campaign levels.
    AddCampaignScenes();

    Scenes::Add("Login", BuildLoginScene);
    Scenes::Add("Maze_Game", BuildMazeScene);
    Scenes::Add(std::string(kRoomScene), BuildRoomScene);
    AddVersusScenes();
}

}  // namespace

void InstallGame(Runtime& runtime) {
    // Has to outlive the calls below, which name no runtime themselves.
    const Runtime::Scope scope(runtime);
    AddScenes();
    AddNetworkedResources();
    Resources::Add(std::string(kRoomPlayerResource), FurnishRoomPlayer);
    // Position 0 is Boot, so the scenes must have been added by now.
    Scenes::Load(0);
}

}  // namespace frostrow
