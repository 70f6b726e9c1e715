/*
 * Checks what the player gains from things that lie in a level, and the neighbouring parts that
 * share its events and saved counts: rewarded items, the fire spot under a block and the bar of a
 * timed power-up. The levels are small drawings, and Networked is added where the code under test
 * asks for a networked level or its pad. Outcomes are read from the saved stock, from the number
 * of events posted and from what is left in the scene.
 */
#include "play/level/pickups.h"

#include <gmock/gmock.h>

#include "core/events/event_dispatcher.h"
#include "engine/scene/time.h"
#include "play/level/hud_rows.h"
#include "play/level/networked_level.h"
#include "play/level/power_ups.h"
#include "play/rules/ice.h"
#include "scenes/level/fixtures.h"
#include "scenes/level/hud_parts.h"
#include "support/local_level.h"

namespace frostrow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using TypeIteam = ColectIteamAd::TypeIteam;

constexpr std::string_view kRoom = R"(
    #####
    #1~.#
    #####)";

// Stands for the manager and the pad of a networked level.
struct Networked final : Component, NetworkedLevel, NetworkedPad {
    // Announces itself in both roles, so that one object's fields can steer whatever asks for
    // either.
    void Awake() override {
        NetworkedLevel::Announce(*this);
        NetworkedPad::Announce(*this);
    }
};

using PickupsTest = LocalLevelTest;

TEST_F(PickupsTest, KeysAndItemsAreTakenOnceALevelAndKeysStopAtThree) {
    constexpr std::string_view kShelf = R"(
        #######
        #1kkse#
        #######)";
    // Two keys are held and two lie on the shelf: the first makes three, and the second must not
    // make four.
    GameData::Key.Set(2);
    Load(kShelf);
    const Tundrel::Key& row = AddKeyRow(Kit::AddCanvas("HUD"), Kit::At(0, 0, 0, 80));
    Step(0.01);
    EXPECT_LT(row.key[2]->color.a, row.key[1]->color.a);

    Walk("RRR");
    EXPECT_EQ(row.key[2]->color.a, 1);
    EXPECT_EQ(GameData::Key(), 3);
    EXPECT_EQ(GameData::Shield(), 6);

    Load(kShelf);
    // Only the last item was not walked over. The second key is gone as well, although it found
    // the count full.
    ASSERT_EQ(FindAll<Pickup>().size(), 1);
    EXPECT_FALSE(Find<CollectSkill>()->isShield);
}

TEST_F(PickupsTest, ARewardedItemArrivesAfterItsPickupIsGone) {
    Open(kRoom);
    Object::Create("Level").Add<Networked>();
    // Lies on the player's own cell, so that it is touched without a walk.
    Object& pickup = Object::Create("Item", Player().Position());
    AddPickupBody(pickup, "shield_item");
    pickup.Add<ColectIteamAd>(TypeIteam::Shield);
    Step(0.1);
    EXPECT_THAT(FindAll<Pickup>(), IsEmpty());
    EXPECT_EQ(Posted(EventID::ShieldClickWLan), 0);
    WaitUntil("the shield", [this] { return Posted(EventID::ShieldClickWLan) == 1; });
}

TEST_F(PickupsTest, ARewardedItemThatCannotBeUsedNowGoesIntoTheStock) {
    struct Case {
        const char* what;
        TypeIteam type;
        int stock;
        bool active, dead, editing;
        int started, kept;
    };
    // The last two numbers are the power-ups started and the items added to the stock. A shield
    // starts with an empty stock, but speed needs one, or it is kept. In the editor an item is
    // neither started nor kept, and neither is a magnet.
    const Case cases[] = {
        {"a shield", TypeIteam::Shield, 0, false, false, false, 1, 0},
        {"a second shield", TypeIteam::Shield, 0, true, false, false, 0, 1},
        {"speed", TypeIteam::Speed, 2, false, false, false, 1, 0},
        {"speed without a stock", TypeIteam::Speed, 0, false, false, false, 0, 1},
        {"speed when dead", TypeIteam::Speed, 2, false, true, false, 0, 1},
        {"a shield in the layout editor", TypeIteam::Shield, 0, false, false, true, 0, 0},
        {"a magnet", TypeIteam::Magnet, 0, false, false, false, 0, 0},
    };
    Load(kRoom);
    Networked& level = Object::Create("Level").Add<Networked>();
    const auto starts = [this] { return Posted(EventID::ShieldClickWLan) + Posted(EventID::SpeedClickWLan); };
    for (const Case& c : cases) {
        GameData::Shield.Set(c.stock);
        GameData::Speed.Set(c.stock);
        level.playerHaveShield = level.playerhaveSpeed = c.active;
        level.canUseIteam = !c.dead;
        level.isDrag = c.editing;
        const int before = starts();
        ColectIteamAd::UseNow(c.type);
        EXPECT_EQ(starts() - before, c.started) << c.what;
        // Both stocks began at c.stock, so twice that is taken off: speed when dead leaves 2 + 3 -
        // 4 = 1 item kept.
        EXPECT_EQ(GameData::Shield() + GameData::Speed() - 2 * c.stock, c.kept) << c.what;
    }
}

TEST_F(PickupsTest, AFireSpotMeltsTheBlockOnItButNotTheSameBlockElsewhere) {
    Load(kRoom);
    Level().rows->Build(CellCentre(2, 1), Direction::dir_Up);
    // The block melts about 1.5 s after it was laid: it still stands at 1.4 s and plays its
    // melting animation at 1.6 s.
    Step(1.4);
    EXPECT_FALSE(Find<Ice>()->IsLeaving());
    Step(0.2);
    EXPECT_EQ(Find<Ice>()->skelectionAnimation->Current(), "tan");
    Step(1);

    Level().rows->Build(CellCentre(2, 1), Direction::dir_Up);
    Step(0.1);
    // The block goes while its melting is still due, and another is laid beside the fire spot. The
    // 4 s that follow are long enough for the old countdown to end, which must not take the new
    // block.
    Find<Ice>()->Vanish();
    Level().rows->Build(CellCentre(3, 1), Direction::dir_Up);
    Step(4);
    EXPECT_THAT(IceCells(), ElementsAre(CellCentre(3, 1)));
}

TEST_F(PickupsTest, ABarRunsInRealTimeExceptForADeadSoloPlayersPause) {
    Load(kRoom);
    GameData::CheckPlayMode1Player.Set(true);
    Object::Create("Level").Add<Networked>().isPause = true;
    // With the game's time stopped, whatever the bar loses below it loses in real time.
    Time::SetScale(0);
    Posted(EventID::SpeedEndWLan);
    Object& bar = *Player().timeSpeed;
    bar.SetActive(true);
    Step(5);
    // Death stops the bar only in this paused solo game. It ran 5 s of its 10 before, so the next
    // 20 s leave it half full, and 5.1 s after the revive end it.
    EventDispatcher::PostEvent(EventID::Die);
    Step(20);
    EXPECT_NEAR(bar.Get<TimeSpeed>()->slider->fill, 0.5, 0.01);

    EventDispatcher::PostEvent(EventID::ReviveWLan);
    Step(5.1);
    EXPECT_EQ(Posted(EventID::SpeedEndWLan), 1);
    EXPECT_FALSE(bar.IsActive());
}

}  // namespace
}  // namespace frostrow
