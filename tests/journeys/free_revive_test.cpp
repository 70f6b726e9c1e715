#include <set>

#include <gmock/gmock.h>

#include "core/data/game_data.h"
#include "engine/base/date.h"
#include "engine/net/memory_network.h"
#include "engine/ports/assets.h"
#include "engine/ports/device.h"
#include "engine/scene/scenes.h"
#include "netplay/hud/versus_panels.h"
#include "platform/standins/stand_in_script.h"
#include "support/drawn_level.h"
#include "support/journey.h"

namespace frostrow {
namespace {

using testing::ElementsAre;
using WLanKorvel::RevivePanelWLan;

constexpr int kHost = 0;
constexpr int kGuest = 1;
constexpr int kRevivePrice = 3000;
// Of the count, in seconds: long enough for the page to stand still, a moment short of the free revive.
constexpr double kLateInTheCount = 4.9;

// A fallen player finds the campaign's revive page counting five seconds down to a revive for nothing,
// beside the offers. The parameter tells whether a guest plays with the host, or the host alone.
class FreeRevive : public Journey, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        for (const int device : {kHost, kGuest}) {
            drive.Select(device);
            for (const auto& flag :
                 {GameData::IsTutorial, GameData::IsTutorialMenu, GameData::FirstPlayLevel}) {
                flag.Set(true);
            }
            GameData::FirstDay.Set(DayOfYear(Use<Device>().Now()));
            // The host starts left of a fire, and the guest right of it.
            Use<Assets>().Override("levels/level_1.toml", DrawnLevel("#1.F..2#"));
        }
        if (Together()) {
            drive.PlayTogether("level_1", MemoryNetwork::EndpointOf(kHost, 0).Host());
            drive.Select(kGuest);
        } else {
            drive.Select(kHost);
            drive.Play("level_1");
        }
        WaitForPage("GamePlay");
        Step(1);
        start = Me().position;
    }

    static bool Together() { return GetParam(); }

    // This device's player.
    ScreenState::Actor Me() const {
        for (const ScreenState::Actor& actor : State().actors) {
            if (actor.mine) return actor;
        }
        throw DriveError("there is no player of this device");
    }
    bool IsDown() const { return Me().animation == "die"; }

    // Walks into the fire, and waits for the revive page.
    void Fall() {
        const KeyCode toward = Together() ? KeyCode::Left : KeyCode::Right;
        drive.Send(KeyEvent{toward, true});
        WaitUntil("the fall", [this] { return IsDown(); });
        drive.Send(KeyEvent{toward, false});
        WaitForPage("Revive");
        count = Find<RevivePanelWLan>();
    }

    // Also once the page has gone, while the level lasts.
    std::string CountShown() const { return count->timeLineText->Text(); }

    Vec2 start;
    Ref<RevivePanelWLan> count;
};

TEST_P(FreeRevive, TheCountShowsBesideTheOffersAndRevivesForNothingAtZero) {
    GameData::Diamond.Set(kRevivePrice);
    Fall();
    Step(0.5);
    EXPECT_TRUE(Shows("Back in the maze in"));
    EXPECT_TRUE(State().Offers("UIControllerWLan.ReviveCoin"));
    EXPECT_EQ(State().Offers("UIControllerWLan.ReveiveAds"), !Together());

    std::vector<std::string> counted;
    for (; State().page == "Revive"; Step(1)) counted.push_back(CountShown());
    EXPECT_THAT(counted, ElementsAre("5", "4", "3", "2", "1"));
    Step(0.2);
    EXPECT_FALSE(IsDown());
    EXPECT_EQ(GameData::Diamond(), kRevivePrice);
    // Alone the player starts again; together it gets up where it fell, and the host sees it do so.
    EXPECT_EQ(Me().position == start, !Together());
    if (Together()) {
        drive.Select(kHost);
        Step(0.3);
        for (const ScreenState::Actor& actor : State().actors) {
            if (actor.className == "CharacterMovementWLan") {
                EXPECT_NE(actor.animation, "die");
            }
        }
    }
}

TEST_P(FreeRevive, ABoughtReviveComesAtOnceAndEndsTheCount) {
    const std::vector<std::string> offers =
        Together() ? std::vector<std::string>{"UIControllerWLan.ReviveCoin"}
                   : std::vector<std::string>{"UIControllerWLan.ReviveCoin", "UIControllerWLan.ReveiveAds"};
    for (const std::string& offer : offers) {
        SCOPED_TRACE(offer);
        GameData::Diamond.Set(kRevivePrice);
        Fall();
        Step(kLateInTheCount);
        Tap(offer);
        WaitUntil("the revive", [this] { return !IsDown(); });
        EXPECT_EQ(State().page, "GamePlay");
        EXPECT_EQ(GameData::Diamond(), offer.ends_with("Coin") ? 0 : kRevivePrice);
        Step(1);
        EXPECT_EQ(CountShown(), "1");
        // Clear of the fire, which a revive in company does not move it off.
        if (Together()) Press(KeyCode::Right);
        Step(1);
    }
}

TEST_P(FreeRevive, GivingUpEndsTheCount) {
    Fall();
    Step(kLateInTheCount);
    Tap("RevivePanel.btnClose");
    // Alone the level is left; together the player watches the other one.
    std::set<std::string> shown;
    const auto gotUp = [this, &shown] {
        if (Scenes::Active().name != "level_1") return false;
        shown.insert(CountShown());
        return !IsDown();
    };
    EXPECT_FALSE(drive.StepUntil(gotUp, 3));
    EXPECT_THAT(shown, ElementsAre("1"));
    if (!Together()) {
        EXPECT_EQ(Scenes::Active().name, "Menu");
    }
}

// Only a player alone is offered a revive for a video.
using VideoRevive = FreeRevive;

TEST_P(VideoRevive, ThePageFadesOutWithTheCountThatItShowed) {
    using enum StandInScript::Ads;
    // Midway through the count.
    constexpr double kMidCount = 2.5;
    for (const StandInScript::Ads ads : {CloseAfterReward, Interactive}) {
        SCOPED_TRACE(ads == Interactive ? "collected by hand" : "closed by itself");
        drive.Selected().Services().script.ads = ads;
        Fall();
        Step(kMidCount);
        const std::string shown = CountShown();
        Tap("UIControllerWLan.ReveiveAds");
        if (ads == Interactive) {
            WaitForText("Collect");
            Tap("AdCard.Close");
        }
        WaitUntil("the revive", [this] { return !IsDown(); });
        std::set<std::string> fading;
        WaitUntil("the end of the page", [this, &fading] {
            if (!Shows("Back in the maze in")) return true;
            fading.insert(CountShown());
            return false;
        });
        EXPECT_THAT(fading, ElementsAre(shown));
        Step(1);
    }
}

INSTANTIATE_TEST_SUITE_P(, VideoRevive, testing::Values(false), [](const auto&) { return "Alone"; });

INSTANTIATE_TEST_SUITE_P(, FreeRevive, testing::Bool(),
                         [](const auto& info) { return info.param ? "Together" : "Alone"; });

}  // namespace
}  // namespace frostrow
