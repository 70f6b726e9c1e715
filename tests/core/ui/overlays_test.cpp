/*
 * Checks the overlays that lie above a scene: the wipe, toasts and the dialog. Game time stands
 * still in each test, so any progress shows that an overlay runs on a clock of its own. Whether
 * presses are blocked is read from a single point on the screen, and durations are counted in
 * frames.
 */
#include <gmock/gmock.h>

#include "core/ui/dialog.h"
#include "core/ui/fade_mgr.h"
#include "core/ui/toast_mgr.h"
#include "engine/scene/time.h"
#include "engine/ui/pointer_target.h"
#include "support/equipped_runtime.h"

namespace frostrow {
namespace {

// The game is paused throughout, which no overlay must notice.
class Overlays : public EquippedTest {
protected:
    Overlays() {
        // An empty scene, which brings nothing that could open a cover or replace an overlay.
        Scenes::Add("Bare", [] {});
        Time::SetScale(0);
        RunFrames();
    }

    static bool PressesAreTaken() { return PointerTarget::At({1, 1}) != nullptr; }

    int FramesUntil(const std::function<bool()>& condition) {
        int frames = 0;
        // The limit ends the loop if the condition never comes true; the result is then 2000,
        // which fails the comparisons.
        for (; !condition() && frames < 2000; ++frames) RunFrames();
        return frames;
    }

    FadeMgr& wipe = FadeMgr::Instance();
};

TEST_F(Overlays, EachWipeKeepsItsTimeAndTakesAllPresses) {
    // The lambdas capture nothing, so they convert to plain function pointers. A 0 in the last
    // column means that presses pass again in the very frame of the callback.
    const struct {
        void (*start)(FadeMgr&, FadeMgr::Callback);
        int framesToCallback;
        int framesFromThenToOpen;
    } cases[] = {
        {[](FadeMgr& wipe, FadeMgr::Callback done) { wipe.Fade(std::move(done)); }, 100, 100},
        {[](FadeMgr& wipe, FadeMgr::Callback done) { wipe.FadeLater(std::move(done)); }, 200, 0},
        {[](FadeMgr& wipe, FadeMgr::Callback done) { wipe.FadeLaterWLan(std::move(done)); }, 350, 0}};

    // The cases share one wipe, so each has to end open before the next one starts.
    for (const auto& [start, framesToCallback, framesFromThenToOpen] : cases) {
        bool called = false;
        start(wipe, [&called] { called = true; });
        EXPECT_TRUE(PressesAreTaken());
        EXPECT_EQ(FramesUntil([&called] { return called; }), framesToCallback);
        EXPECT_EQ(FramesUntil([] { return !PressesAreTaken(); }), framesFromThenToOpen);
    }
}

TEST_F(Overlays, ACoverOpensInASceneWithoutAWipeOfItsOwn) {
    wipe.FadeBefore([] { Scenes::Load("Bare"); });
    Run(1.5f);
    EXPECT_EQ(Scenes::Active().name, "Bare");
    // The zero position is that of a closed cover: the new scene is active but still hidden.
    EXPECT_EQ(wipe.imageFade->LocalPosition(), Vec2());
    Run(1.6f);
    EXPECT_FALSE(wipe.IsWiping());
}

TEST_F(Overlays, ACoverOpensEvenIfItsCallbackFails) {
    wipe.FadeBefore([] { throw std::runtime_error("no such level"); });
    // The bound lies below the 2000 of FramesUntil, so a cover that never opens fails here.
    EXPECT_LT(FramesUntil([this] { return !wipe.IsWiping(); }), 1400);
    EXPECT_THAT(TakeLog(Log::Level::Error), testing::SizeIs(1));
}

TEST_F(Overlays, AnEarlierWipeDoesNotOpenALaterCover) {
    // The second cover starts inside the callback of the first wipe, whose own opening half is
    // still to come. That half must not pull the new cover away.
    wipe.Fade([this] { wipe.FadeLaterWLan(); });
    Run(3);
    EXPECT_TRUE(wipe.IsWiping());
    EXPECT_EQ(wipe.imageFade->LocalPosition(), Vec2());
}

TEST_F(Overlays, TheLatestToastShowsInTheNextFrameAndThenGoes) {
    ToastMgr::Instance().Show("first");
    ToastMgr::Instance().Show("second");
    // Show only notes the text; nothing is visible until a frame has run, and by then "second" has
    // replaced "first".
    EXPECT_EQ(Toast(), "");
    RunFrames();
    EXPECT_EQ(Toast(), "second");
    Run(3);
    EXPECT_EQ(Toast(), "");
}

TEST_F(Overlays, ACaptionNamesTheLevelOrTheMap) {
    ToastMgr& toasts = ToastMgr::Instance();
    for (const auto& [message, isLevel, caption] :
         {std::tuple{"5", true, "LEVEL 5"}, {"0", true, "Tutorial"}, {"0", false, "0"}}) {
        toasts.ShowLevel(message, isLevel);
        RunFrames();
        EXPECT_EQ(toasts.textLevel->Text(), caption);
    }
}

TEST_F(Overlays, ADialogOutlastsItsSceneAndItsCallbackMayOpenAnother) {
    std::string pressed;
    // Opens a dialog from within the closing of another. If the close finished after the callback
    // by hiding the dialog, "Second" would never be seen.
    const auto cancel = [&pressed] {
        pressed += "cancel";
        Dialog::Instance().OpenDialog("Second", "", "OK", [&pressed] { pressed += "ok"; });
    };
    Dialog::Instance().OpenDialog(
        "First", "", "NO", "YES", [&pressed] { pressed += "yes"; }, cancel);
    Scenes::Load("Bare");
    RunFrames();

    Dialog::Instance().OnPressCloseButton();
    RunFrames();
    EXPECT_EQ(Dialog::Instance().tileText->Text(), "Second");
    // "Second" has a single button, so the NO button left from "First" must be gone.
    EXPECT_FALSE(Dialog::Instance().noObj->IsActive());
    Dialog::Instance().OnPressCloseButton();
    // Closing a dialog with one button does not run its action: "ok" is not added.
    EXPECT_EQ(pressed, "cancel");
    EXPECT_FALSE(PressesAreTaken());
}

}  // namespace
}  // namespace frostrow
