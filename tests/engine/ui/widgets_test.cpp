/*
 * Sends pointer, key and text events to widgets on a canvas and checks what they do with them.
 * Positions are given in canvas units; Point turns them into screen positions and runs a frame
 * after each event, so a widget has handled a press before the release comes. Buttons made by
 * AddButton add 1 to the shared Till, whose total therefore counts clicks.
 */
#include <gmock/gmock.h>

#include "engine/ports/assets.h"
#include "engine/ports/store.h"
#include "engine/render/canvas.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/joystick.h"
#include "engine/ui/scroll_view.h"
#include "support/test_runtime.h"

namespace frostrow {
namespace {

using testing::ElementsAre;
using enum PointerEvent::Phase;

struct Till final : Component {
    void Ring(int amount) { total += amount; }

    int total = 0;
};

class Widgets : public RuntimeTest {
protected:
    Widgets() {
        Screen::SetSize(Canvas::kReferenceSize);
        canvas.Add<Canvas>(0);
    }

    static Object& Box(Object& parent, Vec2 position, Vec2 size = {200, 200}) {
        Object& box = parent.AddChild("box", position);
        box.size = size;
        return box;
    }

    Button& AddButton(Object& parent, Vec2 position) {
        return Box(parent, position).Add<Button>().Calls<&Till::Ring>(till, 1);
    }

    void Point(PointerEvent::Phase phase, Vec2 position, int finger = 0) {
        Input::Push(PointerEvent{phase, Screen::SpaceOf(canvas).Apply(position), finger});
        RunFrames();
    }

    void Tap(Vec2 position, int finger = 0) {
        Point(Down, position, finger);
        Point(Up, position, finger);
    }

    // Made before the constructor's body runs, which relies on it to add the Canvas; till in turn
    // needs canvas to exist.
    Object& canvas = Object::Create("canvas");
    Till& till = canvas.Add<Till>();
};

TEST_F(Widgets, AButtonClicksOnlyWhenFreeInteractableAndReleasedOnItself) {
    Button& button = AddButton(canvas, {});
    EXPECT_THAT(button.Names(), ElementsAre("Till.Ring:1"));
    // The box reaches 100 from its centre, so this is just inside the corner.
    Tap({90, 90});
    EXPECT_EQ(till.total, 1);

    Point(Down, {});
    Point(Up, {300, 0});
    button.SetInteractable(false);
    Tap({});
    button.SetInteractable(true);
    // Lies over the button, which is interactable again, so the cover alone must stop the tap.
    Box(canvas, {}).Add<Blocker>();
    Tap({});
    EXPECT_EQ(till.total, 1);
    EXPECT_FALSE(button.IsReachable());
}

TEST_F(Widgets, OneFingerSteersWhileAnotherPresses) {
    const Joystick& stick = Box(canvas, {-500, 0}).Add<Joystick>();
    AddButton(canvas, {500, 0});
    Point(Down, {-500, 0});
    // Far beyond the stick's own box: the value is held to a length of 1 and the finger keeps its
    // grip outside.
    Point(Move, {-500, 400});
    Tap({500, 0}, 1);
    EXPECT_EQ(till.total, 1);
    EXPECT_EQ(stick.Value(), (Vec2{0, 1}));
    Point(Up, {-500, 400});
    EXPECT_EQ(stick.Value(), Vec2{});
}

TEST_F(Widgets, ADragScrollsInsteadOfClickingAndWhatIsCutOffCannotBePressed) {
    ScrollView& view = Box(canvas, {}, {400, 400}).Add<ScrollView>(Axis::Vertical);
    view.content = Box(view.Owner(), {}, {400, 2000});
    AddButton(*view.content, {0, 800});
    const Button& far = AddButton(*view.content, {0, 400});
    RunFrames();

    // This button lies outside the 400 high view, so a tap at its place must ring nothing.
    Tap(far.Position());
    Point(Down, {});
    Point(Move, {0, 80});
    EXPECT_FLOAT_EQ(view.Offset(), 80);
    Point(Up, {0, 80});
    EXPECT_EQ(till.total, 0);

    // Brings the button that was cut off to the middle, where the same kind of tap now counts.
    view.ScrollTo(far.Owner());
    Tap({});
    EXPECT_EQ(till.total, 1);
}

// Press and release both arrive before a frame runs. The press must still show as -1 for one frame
// and be gone in the next.
TEST_F(Widgets, AKeyTappedBetweenTwoFramesCountsForOne) {
    Input::Push(KeyEvent{KeyCode::Left, true});
    Input::Push(KeyEvent{KeyCode::Left, false});
    RunFrames();
    EXPECT_EQ(Input::RawAxis(Axis::Horizontal), -1);
    RunFrames();
    EXPECT_EQ(Input::RawAxis(Axis::Horizontal), 0);
}

// The limit is 3 characters: the line break is dropped, the four letters are cut to three, and
// Backspace takes one more. Each of these letters is two bytes in UTF-8, so counting bytes would
// cut too early or split one.
TEST_F(Widgets, AFieldLimitsAndErasesWholeCharacters) {
    InputField& field = Box(canvas, {}).Add<InputField>(3);
    field.label = field.Owner().Add<Label>();
    Input::Push(TextEvent{"\n"});
    Input::Push(TextEvent{"сова"});
    Input::Push(KeyEvent{KeyCode::Backspace, true});
    RunFrames();
    EXPECT_EQ(field.Text(), "со");

    // A letter that is followed by its accent keeps it at the limit.
    field.SetText("Zoe\u0301s");
    EXPECT_EQ(field.Text(), "Zoe\u0301");
}

TEST_F(Widgets, ALabelFollowsTheLanguageAndFallsBackOnTheFirst) {
    Use<Assets>().Override("text/en.toml", "only = 'English'\n[hud]\nscore = 'Score {VALUE}'");
    Use<Assets>().Override("text/es.toml", "[hud]\nscore = '{VALUE} puntos'");
    Label& label = canvas.Add<Label>();
    label.SetTerm("hud.score");
    // The braces belong to the value and must come out as they are, not be read as another
    // placeholder.
    label.SetParameter("VALUE", "{7}");
    EXPECT_EQ(label.Text(), "Score {7}");

    Localization::SetLanguage("Spanish");
    EXPECT_EQ(label.Text(), "{7} puntos");
    // The Spanish table lacks this term, so the text comes from the first language.
    EXPECT_EQ(Localization::Text("only"), "English");
    EXPECT_EQ(Use<Store>().GetText("Language"), "Spanish (Castilian)");
}

TEST_F(Widgets, TheLayoutAlwaysFitsTheScreen) {
    Screen::SetSize({800, 600});
    // The shape of the screen is kept: 800 by 600 is 4:3, so 1440 high goes with 1920 wide, and
    // 2100 by 900 is 7:3, so 2520 wide goes with 1080 high.
    EXPECT_NEAR(canvas.Size().y, 1440, 0.01f);
    Screen::SetSize({2100, 900});
    EXPECT_NEAR(canvas.Size().x, 2520, 0.01f);
}

}  // namespace
}  // namespace frostrow
