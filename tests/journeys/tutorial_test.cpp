/*
 * Plays the tutorial level from login to the home screen, once with each way of control, and
 * checks its side paths: skipping, the help page, and a level file that cannot be used. The
 * fixture for all three controls turns a wish such as a step or a press of the ice button into the
 * key or pointer events of the control under test, so one journey serves them all. The layout
 * checks work on the list of drawn entries that Screen::Arrange returns, whose order is from back
 * to front.
 */
#include "play/tutorial/tutorial.h"

#include <gmock/gmock.h>

#include "core/data/game_data.h"
#include "engine/path/path_graph.h"
#include "engine/ports/assets.h"
#include "engine/render/screen.h"
#include "engine/ui/pointer_target.h"
#include "meta/achievements/achievements_control.h"
#include "play/actors/fruit_base.h"
#include "play/level/control_effects.h"
#include "play/level/controll_ui_setting.h"
#include "play/rules/grid.h"
#include "play/tutorial/lessons.h"
#include "support/local_level.h"

namespace frostrow {
namespace {

using enum Direction;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// The order matters: PrintTo uses the value as an index into its names.
enum class Hands { Keyboard, Buttons, Joystick };

// GoogleTest finds this by its name, and the suite below builds the test names from it. The words
// must therefore be made of letters, digits or underscores.
void PrintTo(Hands hands, std::ostream* out) {
    *out << std::array{"Keyboard", "Buttons", "Joystick"}[static_cast<std::size_t>(hands)];
}

// The smallest box on the screen that holds everything drawn or pressed under `root`.
std::optional<Rect> BoxOnScreen(const Object& root) {
    // Stays empty when nothing under `root` is drawn, and callers have to check for that.
    std::optional<Rect> box;
    for (const Screen::Entry& entry : Screen::Arrange()) {
        // Climbs from the drawn object through its parents. Reaching the top without meeting
        // `root` means that it lies elsewhere in the tree.
        const Object& owner = entry.visual->Owner();
        const Object* above = &owner;
        while (above && above != &root) above = above->Parent();
        if (!above) continue;
        const Rect drawn = entry.placement.toScreen.Apply(Rect::Around({}, owner.Size()));
        // Takes the outermost edge on each side: a box from (0, 0) to (2, 1) and one from (1, -1)
        // to (3, 1) give (0, -1) to (3, 1).
        box = box ? Rect{{std::min(box->min.x, drawn.min.x), std::min(box->min.y, drawn.min.y)},
                         {std::max(box->max.x, drawn.max.x), std::max(box->max.y, drawn.max.y)}}
                  : drawn;
    }
    return box;
}

// Adds a parent before its children and goes on below a match. Objects that are switched off are
// not filtered out, so callers that need visible ones must ask for that, as ShownHands does.
void CollectNamed(const Object& root, std::string_view name, std::vector<const Object*>& found) {
    if (root.name == name) found.push_back(&root);
    for (const auto& child : root.ChildList()) CollectNamed(*child, name, found);
}

std::vector<const Object*> AllNamed(std::string_view name) {
    std::vector<const Object*> found;
    for (const Object* root : RootObjects()) CollectNamed(*root, name, found);
    return found;
}

// The hands that point somewhere now.
long ShownHands() { return std::ranges::count_if(AllNamed("Hand"), &Object::IsActiveInHierarchy); }

class TutorialJourney : public LocalLevelTest {
protected:
    void Begin() {
        Tap("Login.PlayAsGuest");
        WaitForScene("level_0");
        // The scene is already active while the wipe still runs, so its name alone is not enough
        // to start on.
        WaitUntil("the end of the entry wipe", [] { return static_cast<bool>(Level().iceCheckCollision); });
    }

    std::vector<std::string> TakeEventNames() {
        std::vector<std::string> names;
        for (const AnalyticsEvent& event : TakeHeard().analytics) names.push_back(event.name);
        return names;
    }
};

class TutorialByHand : public TutorialJourney, public testing::WithParamInterface<Hands> {
protected:
    // Holds the control of that way until the character sets out or has had the time to.
    void Push(Direction way) {
        const Vec2 from = Player().Position();
        // A push that moves nobody ends after 0.3 seconds instead of waiting for good. The control
        // is let go before the wait for the end of the step, since holding it on could start
        // another step.
        Hold(way, true);
        drive.StepUntil([from] { return Player().Position() != from; }, 0.3);
        Hold(way, false);
        WaitUntil("the end of a step", [] { return Player().action != PlayerAction::move; });
        Step(0.02);
    }

    void PressIce() {
        // The keyboard goes through the UseIce that the other level journeys share. The button
        // needs its own two seconds for the row to be finished.
        if (GetParam() == Hands::Keyboard) return UseIce();
        Tap("ControllUISetting.AClick");
        Step(2);
    }

    // By its key, on the keyboard.
    void UseItem(KeyCode key, std::string_view button) {
        if (GetParam() == Hands::Keyboard) return Press(key);
        Tap(button);
    }

    // The hint shows, and one hand points.
    void WaitForHint(std::string_view hint) {
        WaitForText(hint);
        Step(0.02);
        EXPECT_EQ(ShownHands(), 1) << hint;
    }

    void EatUntil(std::string_view hint) {
        // The fruit is looked up anew before each step, because the last one may have been eaten.
        // The 400 steps are a bound against walking for ever, and if they run out, the wait for
        // the hint below reports it.
        for (int steps = 0; steps < 400 && !Shows(hint); ++steps) {
            const Vec2 here = Player().Position();
            const Vec2 next = PathGraph::Active()->NextStep(here, Find<Tundrel::FruitBase>()->Position());
            // If the next place is where the character already stands, there is no heading, and up
            // is taken instead.
            Push(Heading(next - here, Axis::Horizontal).value_or(dir_Up));
        }
        WaitForHint(hint);
    }

private:
    void Hold(Direction way, bool down) {
        // The ways count as left, right, up, down, and the list of keys below has to keep that
        // order.
        const auto index = static_cast<std::size_t>(way);
        if (GetParam() == Hands::Keyboard) {
            return drive.Send(
                KeyEvent{std::array{KeyCode::Left, KeyCode::Right, KeyCode::Up, KeyCode::Down}[index], down});
        }
        // The direction buttons lie where the stick's arrows do.
        const EffectJoystic& stick = *ControllUISetting::Instance().joystic->Get<EffectJoystic>();
        // Press and release go to the middle of the same arrow, so the control that was pressed is
        // also the one let go.
        const Object& arrow = stick.img[EffectJoystic::ArrowOf(way)]->Owner();
        drive.Send(
            PointerEvent{down ? PointerEvent::Phase::Down : PointerEvent::Phase::Up, Screen::PixelOf(arrow)});
    }
};

TEST_P(TutorialByHand, ANewPlayerIsTaughtEverythingOnceAndEndsAtHome) {
    // Has to be stored before the level opens, so that the stick is there from the start. The
    // buttons need no setting.
    if (GetParam() == Hands::Joystick) GameData::ButtonControlValue.Set(0);
    Begin();
    WaitForHint("Walk to the green ring!");
    // Five steps to the left lead from the start to the ring.
    for (int step = 0; step < 5; ++step) Push(dir_Left);
    WaitForHint("Break the whole row!");
    PressIce();
    WaitForHint("lay a row of your own!");
    PressIce();
    // The new row lies over bananas, which it first has to give back.
    WaitForHint("Fruit under the ice? Break the row!");
    // The row that the second press laid is seven cells long. The first press broke the row that
    // was there, and the third breaks this one.
    EXPECT_EQ(IceCells().size(), 7);
    EXPECT_EQ(Find<Tutorial>()->hand->Position(), AllNamed("IceButton").at(0)->Position())
        << "it points at the ice button";
    PressIce();
    WaitForHint("Eat every banana!");

    EatUntil("Raise your shield.");
    UseItem(KeyCode::Q, "ControllUISetting.SheildCLickTutorial");
    WaitForHint("Grab the grapes!");
    EXPECT_TRUE(Player().haveShield);
    EatUntil("Tap the bolt!");
    UseItem(KeyCode::E, "ControllUISetting.SpeedClickTutorial");
    // Only the text is awaited here, without the check for a single pointing hand.
    WaitForText("Catch them to finish!");
    EatUntil("Well done!");

    WaitForScene("Menu");
    // Other events may lie between these two, and their order is not checked.
    EXPECT_THAT(TakeEventNames(), testing::IsSupersetOf({"Start_level_0", "Completed_level_0"}));
    // The finished tutorial is stored: the next start goes to the menu and not back into level_0.
    Restart();
    WaitForScene("Menu");
}

INSTANTIATE_TEST_SUITE_P(, TutorialByHand, testing::Values(Hands::Keyboard, Hands::Buttons, Hands::Joystick),
                         testing::PrintToStringParamName());

TEST_F(TutorialJourney, SkippingCountsAsDone) {
    Begin();
    Tap("Tutorial.Skip");
    WaitForScene("Menu");
    EXPECT_THAT(TakeEventNames(), Contains("Completed_level_0"));
    // A skipped tutorial must be stored just like one that was played to its end.
    Restart();
    WaitForScene("Menu");
}

TEST_F(TutorialJourney, TheControlsAreExplainedOnRequest) {
    Begin();
    Tap("TutorialButton.ClickTutorial");
    WaitForText("WASD");
    Step(0.5);
    Press(KeyCode::Escape);
    EXPECT_FALSE(Shows("WASD"));
}

// The beetle is met, and its achievement unlocks, as the first hint comes up.
TEST_F(TutorialJourney, AnAchievementPopupHidesNoHintAndNoControl) {
    Begin();
    const Object& popups = *Merita::AchievementsControl::Instance().achievementsGrid;
    WaitUntil("an achievement popup", [&popups] { return !popups.ChildList().empty(); });
    WaitForText("Walk to the green ring!");
    Step(1);
    // Measured once the popup and the hint are both up, since they have to share the screen.
    const std::optional<Rect> popup = BoxOnScreen(popups);
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->Overlaps(*BoxOnScreen(*Find<Tutorial>()->panelTutorial)));
    for (const PointerTarget* control : FindAll<PointerTarget>()) {
        // Controls that are not running cannot be pressed, so a popup may cover them. Those with
        // nothing drawn have no box and pass as well.
        if (!control->IsRunning()) continue;
        const std::optional<Rect> box = BoxOnScreen(control->Owner());
        EXPECT_FALSE(box && popup->Overlaps(*box)) << control->Owner().name;
    }
}

// The ring that marks the shield and the speed button while their hint shows leaves the key that the
// hint names in plain view.
TEST_F(TutorialJourney, TheRingOfAnItemHintLeavesTheKeyCapInFront) {
    Begin();
    auto& course = *Find<Lessons>();
    for (const auto& [hint, button] :
         {std::pair{"Raise your shield.", "ShieldButton"}, std::pair{"Tap the bolt!", "SpeedButton"}}) {
        SCOPED_TRACE(hint);
        // As if the lessons before it had been learnt.
        for (Lessons::Lesson& lesson : course.lessons) {
            // Lessons are ticked off one by one, with a moment after each for the next hint to
            // come up. The loop stops as soon as the wanted hint shows, so its own lesson stays
            // open.
            if (Shows(hint)) break;
            lesson.learnt = true;
            Step(0.02);
        }
        WaitForText(hint);
        Step(0.5);
        // The pictures on the button, back to front.
        const Object& item = *AllNamed(button).at(0);
        std::vector<std::string> drawn;
        for (const Screen::Entry& entry : Screen::Arrange()) {
            const Object* above = &entry.visual->Owner();
            while (above && above != &item) above = above->Parent();
            // Keeps only what hangs under this button, in drawing order, and leaves out the
            // objects named "Text".
            if (above && entry.visual->Owner().name != "Text") drawn.push_back(entry.visual->Owner().name);
        }
        const auto ring = std::ranges::find(drawn, "effect/ring");
        const auto cap = std::ranges::find(drawn, "ui/keycap");
        // Both must be found before they are compared, because a picture that is absent would
        // count as the end of the list.
        ASSERT_TRUE(ring != drawn.end() && cap != drawn.end()) << testing::PrintToString(drawn);
        // Earlier in the list means further back: with the ring at 1 and the key cap at 3, the cap
        // covers the ring.
        EXPECT_LT(ring, cap) << testing::PrintToString(drawn);
    }
}

TEST_F(TutorialJourney, ADamagedLevelFileLeadsHome) {
    // This is valid TOML but no level, so reading the file works and the loading of the level has
    // to give up. That costs exactly one error line, which names the file.
    Use<Assets>().Override("levels/level_0.toml", "maze = 3");
    Tap("Login.PlayAsGuest");
    WaitForScene("Menu");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("level_0.toml")));
}

}  // namespace
}  // namespace frostrow
