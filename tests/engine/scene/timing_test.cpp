/*
 * Notes the frame number at which waits, timed calls and tweens reach Mark, and compares the list
 * with the expected frames. A second is 100 frames here, so a wait of 0.3 seconds started at frame
 * 0 ends on frame 30.
 */
#include <gmock/gmock.h>

#include "engine/scene/time.h"
#include "engine/scene/tween.h"
#include "support/test_runtime.h"

namespace frostrow {
namespace {

using testing::ElementsAre;

class Timing : public RuntimeTest {
protected:
    Sequence Inner() {
        // One and a half frames, so it ends on the second frame: begun on 30, it marks 32.
        co_await Seconds(0.015f);
        Mark();
    }

    Sequence Outer() {
        Mark();
        co_await Seconds(0.3f);
        Mark();
        co_await Inner();
        co_await NextFrame();
        Mark();
        co_await Until([] { return Time::Frame() >= 50; });
        Mark();
    }

    Sequence Unpausable() {
        co_await UnscaledSeconds(0.1f);
        Mark();
    }

    // Switching off ends the sequence that does it, even though the object is on again at once, so
    // Mark is not reached.
    Sequence SwitchOffAndOn() {
        object.SetActive(false);
        object.SetActive(true);
        co_await NextFrame();
        Mark();
    }

    void Mark() { frames.push_back(Time::Frame()); }

    // The order of these fields matters: component is added to object by its own initializer.
    Object& object = Object::Create("object");
    Component& component = object.Add<Component>();
    std::vector<std::uint64_t> frames;
};

TEST_F(Timing, ASequenceResumesOnTheFirstFrameAfterEachWait) {
    component.StartSequence(Outer());
    Run(1);
    EXPECT_THAT(frames, ElementsAre(0, 30, 32, 33, 50));
}

TEST_F(Timing, OnlyUnscaledWaitsEndWhileTheGameIsPaused) {
    Time::SetScale(0);
    component.After(0.05f, [this] { Mark(); });
    component.StartSequence(Unpausable());
    Run(1);
    EXPECT_THAT(frames, ElementsAre(10));
}

// After and the sequence end when the object is switched off, while Invoke goes on. Of the three
// invoked calls one is stopped and one falls due after the destruction at 0.5, which leaves frame
// 20.
TEST_F(Timing, SwitchingOffEndsSequencesButNotTimedCalls) {
    component.After(0.1f, [this] { Mark(); });
    component.Invoke(0.2f, [this] { Mark(); });
    component.Invoke(0.3f, [this] { Mark(); }).Stop();
    component.StartSequence(SwitchOffAndOn());
    component.Invoke(0.6f, [this] { Mark(); });
    object.Destroy(0.5f);
    Run(1);
    EXPECT_THAT(frames, ElementsAre(20));
}

TEST_F(Timing, ATweenStartsFromWhereItsDelayFindsItAndLandsExactly) {
    Tween::MoveLocalY(object, 0.3f, 1).Delay(0.5f).With(Ease::Linear).OnComplete(component, [this] {
        Mark();
    });
    // Set after the tween was made but within its delay, so it counts as the start: after one
    // second half the way from 10.3 to 0.3 is done, which is 5.3.
    object.SetLocalPosition({4, 10.3f});
    Run(1);
    EXPECT_NEAR(object.LocalPosition().y, 5.3f, 1e-3f);
    Run(1);
    EXPECT_EQ(object.LocalPosition(), (Vec2{4, 0.3f}));
    EXPECT_THAT(frames, ElementsAre(150));
}

TEST_F(Timing, ATweenDoesNotCompleteForAnOwnerThatIsGone) {
    // The tween belongs to the object and still fades it to 0; just the callback hangs on the
    // removed component.
    Tween::Fade(object, 0, 1).OnComplete(component, [this] { Mark(); });
    component.Remove();
    Run(2);
    EXPECT_EQ(object.alpha, 0);
    EXPECT_THAT(frames, ElementsAre());
}

}  // namespace
}  // namespace frostrow
