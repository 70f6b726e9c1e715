/*
 * Builds the tutorial level: a local level with a list of lessons laid over its HUD, each pairing
 * a hint with a condition that tells when it is done. Level data goes into BuildTutorial, which
 * creates the level and a Tutorial object and passes both to AddLessons. The conditions are stored
 * in a Lessons component and look at the player, the manager and the waves after building has
 * ended. The hint panel and the hand must be set on the Tutorial before the lessons and the
 * controls help are added, as those steps read them.
 */
#include "scenes/local/tutorial_scene.h"

#include "core/data/game_data.h"
#include "core/ui/toast_mgr.h"
#include "play/actors/fruit_base.h"
#include "play/tutorial/lessons.h"
#include "play/tutorial/tutorial.h"
#include "scenes/level/board.h"
#include "scenes/level/fixtures.h"
#include "scenes/level/networked_maze.h"
#include "scenes/local/local_level.h"

namespace frostrow {

using namespace Kit;

namespace {

// The waves of the level file that the hints speak of.
enum Wave { kBananas, kGrapes, kKiwis };

Object& BuildTarget(Vec2 cell) {
    // The ring is a child of its own, so that its pulse affects the picture alone and leaves the
    // collider on the parent at 0.2 by 0.2.
    Object& target = Object::Create("PointMoveTutorial", cell);
    target.Add<Collider>(Vec2{0.2f, 0.2f});
    target.Add<PointMoveTutorial>();
    Object& ring = target.AddChild("Ring");
    DressAsFloorTile(ring, "tile/target");
    Pulse(ring, 0.85f);
    return target;
}

// It taps at its object's position.
Object& AddHand(Node parent, float size) {
    Object& hand = AddBox(parent, "Hand", At(0, 0));
    // The offsets are fractions of the size, so the same spot of the picture lies at the origin at
    // either size: 130 gives (26, -72.8), 60 gives (12, -33.6).
    Bob(AddPicture(hand, "ui/hand", At(size * 0.2f, -size * 0.56f, size, size)), size * 0.12f, 0.4f);
    return hand;
}

// Returns a box that is off, with the pulsing ring in it. The ring lies behind all that the control
// carries, so that the key cap on an item button's shoulder, which the hint names, stays readable.
Object& AddHighlight(Node control) {
    Object& holder = AddBox(control, "Highlight");
    holder.SetActive(false);
    Pulse(AddPicture(holder, "effect/ring", {.stretch = {1.15f, 1.15f}}), 1.15f, 0.4f);
    // Setting the same parent again moves a child behind the holder in the list, so the ring,
    // though added last, ends up drawn first.
    for (Object* carried : control.object.Children()) {
        if (carried != &holder) carried->SetParent(&control.object);
    }
    return holder;
}

Object& AddHint(Node panel, const std::string& icon, const std::string& what, const std::string& how) {
    Object& bubble = AddPicture(panel, "ui/bubble", Fill()).Owner();
    bubble.SetActive(false);
    PopInWhenShown(bubble);
    AddPicture(bubble, icon, Left(90, 4, 104, 104));
    AddText(bubble, Term{"tutorial." + what}, Inset(165, 20, 40, 74), Ink(46, Align::Left));
    TextStyle small = Prose(32, Align::Left);
    // The box is 50 high in the panel of 156 (156 - 80 - 26), which holds one line at size 32, so
    // the text must not wrap.
    small.wrap = false;
    AddText(bubble, Term{"tutorial." + how}, Inset(165, 80, 40, 26), small);
    return bubble;
}

// With no fruit on the field this is false, as any_of over nothing is.
bool IsFruitInIce() {
    return std::ranges::any_of(FindAll<Tundrel::FruitBase>(), &Tundrel::FruitBase::IsInIce);
}

// The order of the teach and ask calls below is the order of the lessons in the list.
void AddLessons(const LocalLevel& level, Tutorial& tutorial, Object& target) {
    auto& course = level.hud.Add<Lessons>();
    course.hand = tutorial.hand;
    const auto hint = [&](const std::string& icon, const std::string& what, const std::string& how,
                          Object* control) {
        // Each call makes its own bubble and, if a control is given, its own highlight as the last
        // part. The ice button serves three hints and so carries three highlights.
        Lessons::Hint shown{{AddHint(*tutorial.panelTutorial, icon, what, how)}, control};
        if (control) shown.parts.emplace_back(AddHighlight(*control));
        return shown;
    };
    const auto teach = [&](const std::string& icon, const std::string& what, const std::string& how,
                           Object* control, std::function<bool()> isDone) {
        course.lessons.push_back({hint(icon, what, how, control), std::move(isDone)});
    };
    // A lesson that asks for fruit, which cannot be had while ice lies on it.
    const auto ask = [&](const std::string& icon, const std::string& what, const std::string& how,
                         std::function<bool()> isDone) {
        teach(icon, what, how, nullptr, std::move(isDone));
        course.lessons.back().isStuck = IsFruitInIce;
    };
    const Tundrel::CharacterMovement& player = level.player;
    const LevelManager& manager = level.manager;
    // A wave is past once valueFruit exceeds its number: at 1 the bananas (0) are past and the
    // grapes (1) are not.
    const auto past = [&waves = level.waves](Wave wave) { return waves.valueFruit > wave; };

    const bool usesButtons = GameData::ButtonControlValue() != 0;
    Object& left = usesButtons ? level.pad.Arrow(Direction::dir_Left) : *level.pad.joystick.knob;
    // Done once the Ref to the target is empty, that is, when the target is gone.
    teach("tile/target", "walk", usesButtons ? "walk_keys" : "walk_stick", &left,
          [ring = Ref(target)] { return !ring; });
    // Must directly follow the walk lesson, while that is still the last in the list. Its last
    // part is the highlight, whose first child is the ring.
    tutorial.buttonleft = course.lessons.back().hint.parts.back()->Children().front();

    Object* ice = &level.pad.ice.Owner();
    // This hint is kept apart from the list and has no condition of its own.
    course.help = hint("ice/shard", "unfreeze", "unfreeze_how", ice);
    // The wave check lets a player who has already gone beyond the bananas skip this lesson. The
    // conditions outlive this function, so they copy the local `past`.
    teach("ice/shard", "break", "break_how", ice,
          [&player, past] { return player.action == PlayerAction::destroy_Ice || past(kBananas); });
    teach("icon/ice", "build", "build_how", ice,
          [&player, past] { return player.action == PlayerAction::create_Ice || past(kBananas); });
    ask("fruit/banana", "waves", "waves_how", [past] { return past(kBananas); });
    teach("icon/shield", "shield", "shield_how", &level.pad.shield.Owner(),
          [&manager, past] { return manager.playerHaveShield || past(kGrapes); });
    ask("fruit/grapes", "grapes", "grapes_how", [past] { return past(kGrapes); });
    // From here on victory, not a wave number, ends a lesson that the player has outrun.
    teach("icon/speed", "speed", "speed_how", &level.pad.speed.Owner(),
          [&manager] { return manager.playerhaveSpeed || manager.isVictory; });
    ask("fruit/kiwi", "catch", "catch_how", [&manager] { return manager.isVictory; });
    // Never done, so the last hint has no successor to give way to.
    teach("icon/trophy", "done", "done_how", nullptr, [] { return false; });
}

Object& AddControlsPanel(Node parent) {
    constexpr std::array<std::pair<const char*, const char*>, 4> kRows{
        {{"icon/dpad", "walk"}, {"icon/ice", "ice"}, {"icon/shield", "shield"}, {"icon/speed", "speed"}}};

    const auto [page, panel] = AddOverlay(parent, Term{"controls.title"}, {1080, 760});
    for (int i = 0; i < std::ssize(kRows); ++i) {
        const auto [icon, name] = kRows[i];
        // The spread is subtracted because y grows upwards, which puts the first row on top. Cards
        // 132 high at a pitch of 146 leave gaps of 14.
        Image& card = AddPicture(panel, "ui/card", At(0, -28 - Spread(i, kRows.size(), 146), 940, 132));
        AddPicture(card, icon, Left(84, 2, 96, 96));
        AddText(card, Term{fmt::format("controls.{}", name)}, Inset(160, 14, 30, 66), Ink(42, Align::Left));
        AddText(card, Term{fmt::format("controls.{}_how", name)}, Inset(160, 68, 30, 20),
                Prose(30, Align::Left));
    }
    // The capture binds to the page object itself and not to the local pair, so the handler can
    // still use it after this function returns.
    Clicks(AnswersEscape(AddCloseButton(panel))).OnClick("TutorialButton.panel", page, [&page = page] {
        page.SetActive(false);
    });
    return page;
}

void AddControlsHelp(Object& hud, Object& hintHand) {
    Button& button = Clicks(AddIconButton(hud, "icon/info", TopRight(-345, -70, 96, 96)));
    KeepSceneryClearOf(button.Owner());
    auto& help = button.Owner().Add<TutorialButton>();
    button.Calls<&TutorialButton::ClickTutorial>(help);
    help.hand = AddHand(AddBox(button, "Tip", At(14, -26)), 60);
    // Two hands are involved: the small one made above belongs to this button, while this is the
    // large one that the lessons use.
    help.hintHand = hintHand;
    help.panel = AddControlsPanel(hud);
}

void AddRevivePage(Pages& pages) {
    const Popup revive =
        pages.AddPopup("Revive", Term{"tutorial.ouch"}, {820, 520}, Pages::Closing::NoButton);
    AddRig(revive.panel, "hero", "idle_xuong", At(0, 0), 1.7f);
    AddText(revive.panel, Term{"tutorial.again"}, Bottom(0, 105, 700, 70), Prose(40));
    revive.page.Add<ReviveTutorial>();
}

// The level data is needed only during this call. Its list of starts must not be empty, since the
// last entry gives the cell of the walking target.
void BuildTutorial(const LevelData& data) {
    LocalLevel level = BuildLocalLevel(data);
    level.controls.isTutorial = true;

    auto& tutorial = Object::Create("Tutorial").Add<Tutorial>();
    tutorial.panelTutorial = AddBox(level.hud, "Hints", Top(-40, -96, 1080, 156));
    KeepSceneryClearOf(*tutorial.panelTutorial);
    tutorial.hand = AddHand(level.hud, 130);
    tutorial.buttonShield = level.pad.shield.Owner();
    tutorial.buttonSpeed = level.pad.speed.Owner();
    AddLessons(level, tutorial, BuildTarget(data.starts.back()));

    Button& skip = Clicks(
        AddButton(level.hud, Term{"tutorial.skip"}, TopRight(-155, -70, 250, 96), Tone::Blue, "icon/skip"));
    skip.Calls<&Tutorial::Skip>(tutorial);
    KeepSceneryClearOf(skip.Owner());
    AddControlsHelp(level.hud, *tutorial.hand);
    AddRevivePage(level.pages);
    // The manager words the tutorial's caption, but leaves it to the scene to show it.
    level.manager.opened.Connect(tutorial, [] { ToastMgr::Instance().textLevel->Owner().SetActive(true); });
}

}  // namespace

// An empty result means that the way home has already been taken, so nothing is built.
void BuildTutorialScene() {
    if (const std::optional<LevelData> level = LoadLevelOrGoHome()) BuildTutorial(*level);
}

}  // namespace frostrow
