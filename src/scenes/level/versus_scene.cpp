/*
 * Registers the versus maps and builds their scene. All maps share one builder, which loads the
 * level, creates the manager, then the maze and the HUD that refer to it, and last the score bar
 * and the pages for revival and victory. The widgets are handed to WLanPlayManager,
 * VictoryPanelWLan and the HUD controller, which get their labels and figures this way rather than
 * by searching the scene.
 */
#include "scenes/level/versus_scene.h"

#include "core/data/game_config.h"
#include "netplay/hud/versus_panels.h"
#include "netplay/level/level_manager_wlan.h"
#include "play/rules/player_rules.h"
#include "scenes/kit/prizes.h"
#include "scenes/level/board.h"
#include "scenes/level/networked_hud.h"
#include "scenes/level/networked_maze.h"

namespace frostrow {

using namespace Kit;
using namespace WLanKorvel;

namespace {

constexpr int kMaps = 6;

// The text comes from a term with a VALUE parameter, so code that changes the score sets the
// parameter and leaves the translated wording alone. It starts at "0000".
Label& AddScore(Node parent, Place place) {
    Label& score = AddCounter(parent, "icon/trophy", place);
    score.SetTerm("versus.score");
    score.SetParameter("VALUE", "0000");
    return score;
}

// A player's card in the score bar. The host's stands left, its figure at the outer end.
struct ScoreCard {
    Label& name;
    Label& score;
    Rig& avatar;
};

// Everything is mirrored by the sign of `outer`. For the host it is -1: the figure stands at -150
// and the texts are centred at 52, so the name begins at -93, just past the ring's edge at -98.
ScoreCard AddScoreCard(Node parent, Place place, Tone tone, bool left) {
    Image& card = AddPicture(parent, Toned("ui/card", tone), place);
    KeepSceneryClearOf(card.Owner());
    const float outer = left ? -1 : 1;
    AddPicture(card, "ui/round", At(outer * 150, 0, 104, 104));
    Rig& avatar = AddSkinFigure(card, 0, {outer * 150, -40}, 0.55f);
    const float inner = -outer * 52;
    Label& name = AddText(card, "", At(inner, 26, 290, 48), Outlined(36));
    Label& score = AddScore(card, At(inner, -26, 230, 56));
    return {name, score, avatar};
}

void AddScoreBar(Node displays) {
    auto& bar = displays.object.Add<WLanPlayManager>();
    const ScoreCard host = AddScoreCard(displays, TopLeft(230, -78, 420, 136), Tone::Blue, true);
    // The bar isn't symmetrical: the host's card begins 20 from its edge of the screen, while the
    // guest's ends 190 from the other, which leaves that corner free.
    const ScoreCard guest = AddScoreCard(displays, TopRight(-400, -78, 420, 136), Tone::Red, false);
    bar.namePlayer1 = host.name;
    bar.scorePlayer1 = host.score;
    bar.avatarPlayer1 = host.avatar;
    bar.namePlayer2 = guest.name;
    bar.scorePlayer2 = guest.score;
    bar.avatarPlayer2 = guest.avatar;
}

void AddRevivePage(Pages& pages, UIControllerWLan& hud) {
    // This popup has neither a close button nor one that answers Escape.
    const Popup popup =
        pages.AddPopup("Revive", Term{"revive.title"}, {1000, 700}, Pages::Closing::NoButton, Tone::Red);
    Node panel = popup.panel;
    AddPicture(panel, "ui/glow", At(-250, 70, 300, 300)).color = Colour("ice");
    AddRig(panel, "hero", "cry", At(-250, 60), 1.5f).SetSkin(PlayerRules::WornSkin());

    Button& coins = AddButton(panel, "0", Bottom(0, -76, 460, 124), Tone::Gold, "icon/coin")
                        .Calls<&UIControllerWLan::ReviveCoin>(hud);
    AddReviveCountdown(popup, {170, 50}, coins);
    // No panel component is added to this page, so the label goes to the HUD controller itself.
    hud.timeRevive = AddCounter(panel, "icon/clock", At(170, -88, 300, 72));
}

// One side of the result: its highlight, a figure of each skin, the name and the score.
void AddResultSide(Node panel, VictoryPanelWLan& result, bool host) {
    const float x = host ? -230 : 230;
    Image& light = AddPicture(panel, "ui/rays", At(x, 80, 420, 420));
    light.color = Colour("gold");
    Spin(light, 24);
    (host ? result.light1 : result.light2) = light.Owner();

    std::vector<Ref<Rig>>& figures = host ? result.listSkinPlayer1 : result.listSkinPlayer2;
    // One figure for each skin is built on the same spot, in order, so the index in the list is
    // the skin's number. The winner's or loser's look is chosen by showing one of them.
    for (int skin = 0; skin < GameConfig::NumberSkin; ++skin) {
        figures.emplace_back(AddSkinFigure(panel, skin, {x, 50}, 1.35f));
    }
    (host ? result.namePlayer1 : result.namePlay2) = AddText(panel, "", At(x, -110, 400, 56), Ink(44));
    (host ? result.scorePlayer1 : result.scorePlayer2) = AddScore(panel, At(x, -186, 300, 76));
}

void AddVictoryPage(Pages& pages, LevelManagerWLan& level) {
    const auto [page, holder] = pages.AddBarePopup("Victory");
    auto& result = page.Add<VictoryPanelWLan>();
    Object& panel = AddPicture(holder, "ui/panel", At(0, 0, 1100, 880)).Owner();
    result.titleVictory = AddRibbon(panel, Term{"VICTORY"}, Top(0, -20, 760, 120), Tone::Gold);

    AddResultSide(panel, result, true);
    AddResultSide(panel, result, false);
    AddPicture(panel, "icon/versus", At(0, 60, 150, 150));

    result.btnGoHome = AddButton(panel, Term{"level.home"}, At(-220, -320, 410, 124), Tone::Red, "icon/home")
                           .Calls<&LevelManagerWLan::GoHome>(level);
    result.btnGoRoom =
        AddButton(panel, Term{"level.room"}, At(220, -320, 410, 124), Tone::Green, "icon/friends")
            .Calls<&LevelManagerWLan::GoRoom>(level);
    // Escape leads back to the room, not home.
    AnswersEscape(*result.btnGoRoom);
}

void BuildVersusScene() {
    // Without a level nothing is built; the call has already seen to leaving the scene.
    const std::optional<LevelData> level = LoadLevelOrGoHome();
    if (!level) return;

    auto& manager = Object::Create("LevelManager").Add<LevelManagerWLan>();
    manager.timeGame = level->time;
    BuildNetworkedMaze(*level, manager);

    NetworkedHud hud = BuildNetworkedHud(*level, manager);
    // The builder takes no argument, so the active scene's name tells it which map it is building.
    hud.title.SetText(MapCaption(Scenes::Active().name));
    hud.controller.time = AddCounter(hud.displays, "icon/clock", Top(0, -158, 250, 68));
    // The label sits inside the counter, so its parent is passed to cover the icon too.
    KeepSceneryClearOf(*hud.controller.time->Owner().Parent());
    AddScoreBar(hud.displays);
    AddRevivePage(hud.pages, hud.controller);
    AddVictoryPage(hud.pages, manager);
}

}  // namespace

void AddVersusScenes() {
    // The names run from "Map1" to "Map6".
    for (int map = 1; map <= kMaps; ++map) Scenes::Add("Map" + std::to_string(map), BuildVersusScene);
}

}  // namespace frostrow
