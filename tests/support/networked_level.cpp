/*
 * Plays drawn mazes on the two devices of a TestLan. A drawing first replaces a level's file in
 * the assets of both devices, then the lan starts the scene that reads it. Input goes to the
 * current runtime, and the waits, player lookups and button searches ask that runtime too, yet
 * each step of the lan moves both devices. The Play methods therefore come first, and UseHost or
 * UseGuest chooses who acts next.
 */
#include "support/networked_level.h"

#include "core/data/campaign.h"
#include "engine/ports/assets.h"
#include "engine/ui/input.h"
#include "play/rules/ice.h"
#include "play/rules/layers.h"
#include "scenes/level/campaign_scene.h"
#include "scenes/level/networked_maze.h"
#include "scenes/level/versus_scene.h"
#include "scenes/session/session_manager.h"
#include "support/drawn_level.h"

namespace frostrow {
namespace {

using WLanKorvel::CharacterMovementWLan;

void InstallCampaign() {
    Scenes::Add("Boot", [] {});
    Scenes::Add("Splash", [] {});
    Scenes::Add("Menu", BuildSessionManager);
    Scenes::Add("level_0", [] {});
    AddCampaignScenes();
    AddVersusScenes();
    AddNetworkedResources();
}

// The direction's value is the index, so the keys must keep the order of the enumerators. Value 2
// gives Up.
KeyCode KeyOf(Direction direction) {
    constexpr std::array kKeys{KeyCode::Left, KeyCode::Right, KeyCode::Up, KeyCode::Down};
    return kKeys[static_cast<std::size_t>(direction)];
}

// Throws where there is no match, so a wait that asks for a missing player ends at once instead of
// running on to its time limit.
CharacterMovementWLan& FindPlayer(bool local) {
    for (CharacterMovementWLan* player : FindAll<CharacterMovementWLan>()) {
        if (player->IsLocalPlayer() == local) return *player;
    }
    throw std::runtime_error("there is no such player");
}

}  // namespace

// The lambda runs twice while lan is being built, first for the host and then for the guest, each
// time with that device current. It fills ports, which must therefore be declared before lan;
// index 0 is the host's.
NetworkedLevelTest::NetworkedLevelTest(double delaySeconds)
    : lan(
          [this] {
              ports.push_back(EquipRuntime());
              InstallCampaign();
          },
          delaySeconds) {
    UseHost();
}

void NetworkedLevelTest::PlayAlone(std::string_view drawing, const std::vector<FruitKind>& fruits,
                                   std::string_view settings) {
    lan.PlayAlone(Draw(drawing, fruits, settings));
    lan.RunFrames(2);
}

void NetworkedLevelTest::PlayTogether(std::string_view drawing, const std::vector<FruitKind>& fruits,
                                      std::string_view settings) {
    lan.PlayTogether(Draw(drawing, fruits, settings));
    // Until each player's word of where it starts has come back.
    Run(0.3f);
}

// Only the host is asked whether it is in the room. If so, the meeting is skipped, so hosting is
// not started a second time.
void NetworkedLevelTest::PlayVersus(std::string_view drawing, const std::vector<FruitKind>& fruits) {
    for (TestRuntime* device : {&lan.host, &lan.guest}) {
        On(*device, [&] { Use<Assets>().Override("levels/Map1.toml", DrawnLevel(drawing, fruits)); });
    }
    if (On(lan.host, [] { return Scenes::Active().name != kRoomScene; })) lan.MeetInRoom();
    lan.EnterTogether("Map1");
    Run(0.3f);
}

// The scene's name comes from levelNumber, so a test that wants another level sets that before it
// plays.
std::string NetworkedLevelTest::Draw(std::string_view drawing, const std::vector<FruitKind>& fruits,
                                     std::string_view settings) {
    std::string scene = LevelSceneName(levelNumber);
    for (TestRuntime* device : {&lan.host, &lan.guest}) {
        On(*device, [&] {
            Use<Assets>().Override("levels/" + scene + ".toml", DrawnLevel(drawing, fruits, settings));
        });
    }
    return scene;
}

void NetworkedLevelTest::WaitForScene(std::string_view scene) {
    RunUntil([scene] { return Scenes::Active().name == scene; });
}

void NetworkedLevelTest::WaitForPage(std::string_view page) {
    RunUntil([page] { return UIManager::Instance().GetCurrentPage() == page; });
}

// Each cell is one key press. The wait looks at the action and not at the position, so a press
// that leaves the player standing counts as a cell too.
void NetworkedLevelTest::Walk(Direction direction, int cells) {
    for (int cell = 0; cell < cells; ++cell) {
        Press(KeyOf(direction));
        RunUntil([] { return Me().action != PlayerAction::move; });
        lan.RunFrames();
    }
}

void NetworkedLevelTest::UseIce(Direction direction) {
    // Set directly, since an arrow key could also make the player step.
    Me().direction = direction;
    Press(KeyCode::Space);
    Run(1);
    RunUntil([] { return !PlayerRules::IsWorkingIce(Me().action); });
}

// Both events are queued before the frame runs, so the key is not held over several frames.
void NetworkedLevelTest::Press(KeyCode key) {
    Input::Push(KeyEvent{key, true});
    Input::Push(KeyEvent{key, false});
    lan.RunFrames();
}

void NetworkedLevelTest::Tap(std::string_view name) {
    RunUntil([name] { return Pressable(name) != nullptr; });
    // No frame runs between the end of the wait and this second search, so the button is still
    // there.
    const Vec2 pixel = Screen::PixelOf(Pressable(name)->Owner());
    Input::Push(PointerEvent{PointerEvent::Phase::Down, pixel});
    Input::Push(PointerEvent{PointerEvent::Phase::Up, pixel});
    lan.RunFrames();
}

// The hazard exists for one frame on top of the player and is then destroyed.
void NetworkedLevelTest::Strike() {
    Object& hazard = Object::Create("Hazard", Me().Position());
    hazard.tag = Tag::kEnemy;
    hazard.Add<Collider>(Vec2{0.5f, 0.5f});
    lan.RunFrames();
    hazard.Destroy();
    lan.RunFrames(2);
}

// Passes over buttons of the same name that cannot be pressed, and returns the first that can.
Button* NetworkedLevelTest::Pressable(std::string_view name) {
    for (Button* button : FindAll<Button>()) {
        const bool named = std::ranges::count(button->Names(), name) > 0;
        if (named && button->IsInteractable() && button->IsReachable()) return button;
    }
    return nullptr;
}

CharacterMovementWLan& NetworkedLevelTest::Me() { return FindPlayer(true); }

CharacterMovementWLan& NetworkedLevelTest::Partner() { return FindPlayer(false); }

// Sorting by y and then x makes the result independent of the search order: (2,0), (0,1), (1,0)
// becomes (1,0), (2,0), (0,1).
std::vector<Vec2> NetworkedLevelTest::IceCells() {
    std::vector<Vec2> cells;
    for (const Ice* block : FindAll<Ice>()) cells.push_back(block->Position());
    std::ranges::sort(cells, {}, [](Vec2 cell) { return std::pair(cell.y, cell.x); });
    return cells;
}

}  // namespace frostrow
