/*
 * Checks how pages and popups follow one another, and what comes with a change of page: banner,
 * music, the Escape key and button scaling. The fixture builds five pages on one canvas, and
 * Visible lists the panels that are showing, so most tests compare a short string after each step.
 * Show, PressEscape and Point each let time pass, so transitions have ended by the time a test
 * looks; tests that need the state in between call the manager directly.
 */
#include "scenes/kit/pages.h"

#include "core/ui/dialog.h"
#include "engine/render/canvas.h"
#include "engine/scene/time.h"
#include "engine/ui/input.h"
#include "support/equipped_runtime.h"

namespace frostrow {
namespace {

using namespace Kit;

// The game is paused throughout, which pages must not notice.
class PagesTest : public EquippedTest {
protected:
    PagesTest() {
        // The order of these calls gives the indices that the tests use in ui.pages: Settings is
        // 1, Language 2 and Map 3.
        pages.AddDefault("Home");
        pages.AddPopup("Settings", "", {800, 600});
        pages.AddPopup("Language", "", {800, 600}, Pages::Closing::ToPreviousPage);
        pages.Add("Map");
        shop = &pages.Add("Shop");
        Time::SetScale(0);
        RunFrames();
    }

    std::string Visible() const {
        std::string names;
        // Each name is followed by a space, which is why the expected strings end in one.
        for (const UIPanel* panel : FindAll<UIPanel>()) names += panel->Owner().name + ' ';
        return names;
    }

    void Show(std::string_view page) {
        ui.ShowPage(page);
        Run(0.3f);
    }

    void PressEscape() {
        Input::Push(KeyEvent{KeyCode::Escape, true});
        Input::Push(KeyEvent{KeyCode::Escape, false});
        Run(0.3f);
    }

    void Point(PointerEvent::Phase phase, Vec2 position) {
        // Tests give positions in canvas units; the event needs them in screen space.
        Input::Push(PointerEvent{phase, Screen::SpaceOf(canvas).Apply(position)});
        Run(0.3f);
    }

    // The canvas must be declared before the pages built on it, and the pages before the reference
    // to their manager.
    Object& canvas = AddCanvas("Canvas");
    Pages pages{canvas};
    Object* shop = nullptr;
    UIManager& ui = pages.manager;
};

TEST_F(PagesTest, APopupLiesOverThePageThatWasOpen) {
    EXPECT_EQ(Visible(), "Home ");
    Show("Map");
    Show("Settings");
    // A page that does not exist changes nothing.
    Show("Nowhere");
    EXPECT_EQ(Visible(), "Map Settings ");
    Show("Language");
    // A popup replaces the popup before it, while the full page below stays.
    EXPECT_EQ(Visible(), "Map Language ");
}

TEST_F(PagesTest, APanelShownAgainOnItsWayOutStays) {
    Show("Settings");
    ui.ShowPage("Home");
    // Short enough to catch Settings still on its way out. Showing it again has to cancel that
    // exit, or its end would hide the panel after all.
    Run(0.05f);
    EXPECT_EQ(Visible(), "Home Settings ");
    Show("Settings");
    EXPECT_EQ(Visible(), "Home Settings ");
    PressEscape();
    EXPECT_EQ(Visible(), "Home ");
}

TEST_F(PagesTest, EachChangeOfPageSetsTheBannerAndBackSwapsTheLastTwo) {
    std::string banner;
    Static<PageSignals>().banner.Connect(Object::Create("Ads"),
                                         [&banner](bool wanted) { banner += wanted ? '+' : '-'; });
    // Only Map goes without the banner. Showing it twice gives one signal, so the five calls that
    // follow leave "-+-+".
    ui.pages[3].show_banner = false;
    Show("Map");
    Show("Map");
    Show("Settings");
    for (const char* page : {"Map", "Settings"}) {
        ui.ShowPreviousPage();
        Run(0.3f);
        EXPECT_EQ(ui.GetCurrentPage(), page);
    }
    EXPECT_EQ(Visible(), "Map Settings ");
    EXPECT_EQ(banner, "-+-+");
}

TEST_F(PagesTest, EscapeClosesOnlyWhatIsOnTop) {
    Show("Settings");
    Show("Language");
    Dialog::Instance().OpenDialog("", "", "", {});
    RunFrames();
    // The first press closes the dialog and leaves the page alone. Language then returns to
    // Settings, Settings to Home, and on Home the key does nothing.
    for (const char* page : {"Language", "Settings", "Home", "Home"}) {
        PressEscape();
        EXPECT_EQ(ui.GetCurrentPage(), page);
    }
}

TEST_F(PagesTest, AFrozenPanelOutstaysItsPageUntilItIsSwitchedOnAgain) {
    Show("Settings");
    ui.FreezPanel("Settings", true);
    Show("Map");
    EXPECT_EQ(Visible(), "Map Settings ");
    // Lifts the freeze: once shown again, Settings leaves with its page as usual.
    ui.SetPanelVisible("Settings", false, true);
    Show("Settings");
    Show("Home");
    EXPECT_EQ(Visible(), "Home ");
}

TEST_F(PagesTest, AButtonGrowsUnderThePointerAndShrinksBackWhenThePointerLeavesItsClosedPage) {
    using enum PointerEvent::Phase;
    Screen::SetSize(Canvas::kReferenceSize);
    Button& home = AddButton(*shop, "Home", At(0, 0, 400, 140));
    home.OnClick("home", home, [this] { ui.ShowPage("Home"); });
    Show("Shop");
    const auto scale = [&home] { return home.Owner().Scale(); };

    Point(Move, {});
    EXPECT_FLOAT_EQ(scale().x, 1.1f);
    Point(Move, {100, 0});
    Point(Down, {100, 0});
    Point(Up, {100, 0});
    EXPECT_EQ(Visible(), "Home ");
    // The click hid the page with the pointer still on the button, so the button keeps its larger
    // scale for now.
    EXPECT_FLOAT_EQ(scale().y, 1.1f);
    // The pointer leaves while the page is closed. The button must still be back at normal size
    // when the page opens again.
    Point(Move, {600, 400});
    Show("Shop");
    EXPECT_FLOAT_EQ(scale().x, 1);
    EXPECT_FLOAT_EQ(scale().y, 1);
}

TEST_F(PagesTest, APageBringsItsSoundtrackWithoutRestartingIt) {
    ui.pages[1].soundtrack = ui.pages[2].soundtrack = "BackGround";
    Show("Settings");
    // Home names no soundtrack, so the music of Settings plays on.
    Show("Home");
    EXPECT_EQ(ports.speaker.music, "BackGround");
    ui.ShowPage("Language");
    // Read without a frame in between: full volume shows that the same track was not faded in
    // afresh.
    EXPECT_EQ(ports.speaker.musicVolume, 1);
}

}  // namespace
}  // namespace frostrow
