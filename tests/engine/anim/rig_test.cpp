/*
 * Builds rigs from small TOML texts that override the puppet's asset file, then checks what
 * playing them yields: callbacks by frame number, posed parts, draw items and logged errors. The
 * override has to be in place before the Rig is added, which is why Make does both.
 */
#include "engine/anim/rig.h"

#include <gmock/gmock.h>

#include "engine/ports/assets.h"
#include "engine/render/screen.h"
#include "support/test_runtime.h"

namespace frostrow {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// The hand is listed before the arm it hangs from, so loading can't count on parents coming first.
constexpr const char* kPuppet = R"([[part]]
name = "hand"
parent = "arm"
picture = "hand"
at = [10, 0]

[[part]]
name = "arm"

[animation.wave]
length = 0.5
events = [[0.2, "hello"]]
arm.x = [[0, 0], [0.5, 20, "linear"]]

[animation.wave_left]
like = "wave"
mirror = true
)";

class Rigs : public RuntimeTest {
protected:
    static Rig& Make(std::string file) {
        Use<Assets>().Override("rigs/puppet.toml", std::move(file));
        return Object::Create("puppet").Add<Rig>("puppet");
    }
};

TEST_F(Rigs, CompleteAndFireEventsEveryCycleAtTheirTimeScale) {
    Rig& rig = Make(kPuppet);
    std::vector<std::string> heard;
    const auto note = [&](const std::string& what) {
        heard.push_back(fmt::format("{} {}", what, runtime.clock.frame));
    };
    rig.event.Connect(rig, note);

    for (int frame = 0; frame < 55; ++frame) {
        // Called every frame, yet it doesn't restart the running wave. At time scale 2 and 100
        // frames a second, the event at 0.2 falls on frame 10 and the cycle of 0.5 ends on frame
        // 25.
        rig.PlayUnlessCurrent("wave", Loop::Yes, 2, [&] { note("cycle"); });
        RunFrames();
    }
    // Play does start over: counted from frame 55, hello comes 10 frames later and the end 25
    // later, so the time scale of 2 still holds.
    rig.Play("wave", Loop::No, [&] { note("end"); });
    Run(2);
    EXPECT_THAT(heard, ElementsAre("hello 10", "cycle 25", "hello 35", "cycle 50", "hello 65", "end 80"));
}

TEST_F(Rigs, CarryChildrenAlongAndMirror) {
    const RigData& data = Make(kPuppet).Data();
    // At half the length the arm is at 10 and carries the hand, 10 further out, to 20. Index 0 is
    // the hand, the first part listed.
    EXPECT_EQ(data.Pose(&data.animations.at("wave"), 0.25f)[0].transform.origin, (Vec2{20, 0}));
    EXPECT_EQ(data.Pose(&data.animations.at("wave_left"), 0.25f)[0].transform.origin, (Vec2{-20, 0}));
}

TEST_F(Rigs, ForeseeOnceEveryPictureThatTheirAnimationsCanShow) {
    Make(R"(part = [
          { name = "front", picture = "front" },
          { name = "back", picture = "back", hidden = true },
        ]
        [animation.away]
        length = 1
        show = ["back"]
        hide = ["front"]
        back.scale = [[0, 1], [0.5, 2]])")
        .Play("away", Loop::Yes);
    RunFrames();
    const auto named = [](const std::vector<DrawItem>& items) {
        std::vector<std::string> names;
        names.reserve(items.size());
        for (const DrawItem& item : items) {
            // Sizes are relative to the first item of the list, so the screen's own scale drops
            // out.
            names.push_back(
                fmt::format("{} {:.0f}", std::get<PictureDraw>(item.content).picture,
                            item.toScreen.xAxis.Length() / items.front().toScreen.xAxis.Length()));
        }
        return names;
    };
    const DrawList first = Screen::Draw();
    EXPECT_THAT(named(first.items), ElementsAre(StartsWith("back ")));
    // The front is foreseen although the animation hides it, and the back both at scale 1 and at
    // the animated 2.
    EXPECT_THAT(named(first.ahead), ElementsAre("front 1", "back 1", "back 2", "back 2"));
    EXPECT_THAT(Screen::Draw().ahead, testing::IsEmpty());
}

TEST_F(Rigs, ReportAMistakeByFileAndLineAndCarryOn) {
    Make(std::string(kPuppet) + "leg.x = 4\n").Play("wave", Loop::No);
    RunFrames();
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre(StartsWith("rig: rigs/puppet.toml:18: \"leg\""),
                                                        StartsWith("The rig puppet has no animation")));
}

}  // namespace
}  // namespace frostrow
