/*
 * Plays small levels drawn as text and checks how the character walks, lays and breaks ice, uses
 * its shield and speed, dies and revives. Input goes in as keys, taps and pointer events, and game
 * time moves by the seconds given to Step and Press, so many expectations hold only at that moment
 * of an action. A level brought up with Load still has its entry wipe running, which holds back
 * ice at first.
 */
#include <gmock/gmock.h>

#include "core/data/game_data.h"
#include "core/ui/content_mgr.h"
#include "play/level/control_effects.h"
#include "play/level/controll_ui_setting.h"
#include "play/rules/ice.h"
#include "support/local_level.h"

namespace frostrow {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// How long a page of a few words shows at least: two seconds, give or take a frame.
constexpr double kReadable = 1.98;

// Cells are counted from zero: the character starts at column 1 of row 1, and the free cells run
// on to column 6.
constexpr std::string_view kCorridor = R"(
    ########
    #1.....#
    ########)";

class CharacterTest : public LocalLevelTest {
protected:
    // The enemy is already marked for destruction when the step runs, so it is there just long
    // enough for one touch. Were it to stay, it would touch the character again as soon as the
    // shield was gone.
    void TouchEnemy() {
        Object& enemy = Object::Create("Enemy", Player().Position());
        enemy.tag = Tag::kEnemy;
        enemy.Add<Collider>(Vec2{0.5f, 0.5f});
        enemy.Destroy();
        Step(0.01);
    }
};

TEST_F(CharacterTest, AWallTurnsTheCharacterAndRefusesIce) {
    Open(kCorridor);
    // The R leads to column 2. The U meets the wall and only turns the character, which the
    // animation shows.
    Walk("RU");
    EXPECT_EQ(Player().Position(), CellCentre(2, 1));
    EXPECT_EQ(Player().skelectionAnimation->Current(), "idle_len");

    // The character still faces the wall, so no ice is laid, and the step to column 3 shows that
    // the refused request does not hold it up.
    Press(KeyCode::Space);
    Walk("R");
    EXPECT_EQ(Player().Position(), CellCentre(3, 1));
    EXPECT_THAT(IceCells(), IsEmpty());
}

TEST_F(CharacterTest, TheStickWaitsBeforeItsFirstStepAndLightsTheArrowOfItsPush) {
    // With 0 the level offers the stick and not the buttons, which the assertion on the button
    // confirms.
    GameData::ButtonControlValue.Set(0);
    Open(kCorridor);
    const EffectJoystic& stick = *ControllUISetting::Instance().joystic->Get<EffectJoystic>();
    ASSERT_FALSE(ControllUISetting::Instance().button->IsActive());
    const auto alphas = [&stick] {
        std::vector<float> shown;
        shown.reserve(stick.img.size());
        for (const Ref<Image>& arrow : stick.img) shown.push_back(arrow->color.a);
        return shown;
    };
    const float idle = GameData::Opacity();
    const Vec2 right = Screen::PixelOf(stick.img[EffectJoystic::ArrowOf(Direction::dir_Right)]->Owner());

    // After 0.1 seconds of pushing nothing has moved or lit up. After 0.2 the character is on its
    // way and may be between two cells, so only the direction is checked.
    drive.Send(PointerEvent{PointerEvent::Phase::Down, right});
    Step(0.1);
    EXPECT_EQ(Player().Position(), CellCentre(1, 1)) << "the push had not waited long enough";
    EXPECT_THAT(alphas(), Each(idle));
    Step(0.1);
    EXPECT_GT(Player().Position().x, CellCentre(1, 1).x);
    // The arrow to the right is the last of the four in img, hence maxA in the last place.
    EXPECT_THAT(alphas(), ElementsAre(idle, idle, idle, stick.maxA));

    drive.Send(PointerEvent{PointerEvent::Phase::Up, right});
    Step(0.5);
    EXPECT_THAT(alphas(), Each(idle));
}

TEST_F(CharacterTest, OneKeyLaysARowAndBreaksIt) {
    Load(kCorridor);
    Walk("R");
    UseIce();
    EXPECT_THAT(IceCells(), IsEmpty()) << "the entry wipe had not ended";

    // At 0.39 seconds the animation is playing but no block is out yet; the row appears during the
    // second that follows.
    Press(KeyCode::Space, 0.39);
    EXPECT_EQ(Player().skelectionAnimation->Current(), "taobang_phai");
    EXPECT_THAT(IceCells(), IsEmpty());
    Step(1);
    Walk("R");
    // From column 2 the row fills columns 3 to 6, up to the wall, so it has four blocks and the
    // walk to the right goes nowhere.
    EXPECT_THAT(IceCells(), SizeIs(4));
    EXPECT_EQ(Player().Position(), CellCentre(2, 1));

    UseIce();
    EXPECT_THAT(IceCells(), IsEmpty());
}

TEST_F(CharacterTest, ARequestInTheFrameAfterTheLastOneEndsIsCarriedOut) {
    Open(R"(
        #######
        #1===.#
        #######)");
    Walk("R");
    Press(KeyCode::Space);
    // The wait ends in the very frame in which canMove returns, so the next key press comes right
    // behind the finished action.
    WaitUntil("the end of the break", [] { return Player().canMove; });
    Press(KeyCode::Space);
    ASSERT_EQ(Player().action, PlayerAction::destroy_Ice);
    // A request that was taken up but never finished would leave canMove false, so this wait shows
    // that it runs to its end.
    WaitUntil("the end of the second break", [] { return Player().canMove; });
}

TEST_F(CharacterTest, TheIceButtonRestsAfterAnAction) {
    Open(kCorridor);
    Walk("R");
    // Reading the count starts it afresh, so the 1 expected below covers only the taps of this
    // test.
    Posted(EventID::CAIceClick);
    Tap("ControllUISetting.AClick");
    WaitUntil("the end of the build", [] { return Player().canMove; });
    // This tap comes straight after the build and is ignored, so two taps post one event. Half a
    // second later the button works again, and as a row now lies ahead, it breaks it.
    Tap("ControllUISetting.AClick");
    EXPECT_EQ(Posted(EventID::CAIceClick), 1);
    Step(0.5);
    Tap("ControllUISetting.AClick");
    EXPECT_EQ(Player().action, PlayerAction::destroy_Ice);
}

TEST_F(CharacterTest, ABlockOnTheCharactersCellVanishes) {
    Load(kCorridor);
    ContentMgr::Instance().GetItem(Ice::kPoolItem, Player().Position());
    Step(0.01);
    EXPECT_THAT(IceCells(), IsEmpty());
}

TEST_F(CharacterTest, AShieldTakesOneTouchAndDeathEndsInARevive) {
    Open(kCorridor);
    Walk("RR");
    Tap("ControllUISetting.SheildCLickTutorial");
    // The touch comes a second after TimeShield() has passed and still does no harm; it is the
    // touch that takes the shield away.
    Step(GameData::TimeShield() + 1);
    TouchEnemy();
    EXPECT_EQ(Player().action, PlayerAction::idle);
    EXPECT_FALSE(Player().shield->IsActive());
    EXPECT_EQ(GameData::Shield(), 5);

    TouchEnemy();
    // Neither the shield nor the key may work on a dead character: it gains no shield and stays in
    // column 3.
    Tap("ControllUISetting.SheildCLickTutorial");
    Press(KeyCode::Right, 0.9);
    EXPECT_EQ(Player().Position(), CellCentre(3, 1));
    EXPECT_FALSE(Player().haveShield);
    EXPECT_THAT(TakeHeard().sounds, Contains("die"));
    EXPECT_EQ(drive.Selected().GetDevice().vibrations, 1);

    // It lies where it fell while the page says that no harm is done, long enough to read, and then starts
    // again.
    double read = 0;
    // The condition is checked once a frame, so adding one frame's length each time gives the
    // seconds for which the text was up while the character lay in column 3.
    WaitUntil("the revive", [this, &read] {
        const bool down = Player().action == PlayerAction::die;
        if (down && Player().Position() == CellCentre(3, 1) && Shows("No harm done"))
            read += 1.0 / Drive::kFramesPerSecond;
        return !down;
    });
    EXPECT_GE(read, kReadable);
    EXPECT_EQ(Player().Position(), CellCentre(1, 1));
    WaitForPage("GamePlay");
    Walk("R");
    EXPECT_EQ(Player().Position(), CellCentre(2, 1));
}

TEST_F(CharacterTest, SpeedFreesTheCharacterAtOnceAndItsRowIsStillLaid) {
    Open(kCorridor);
    const float usual = Player().moveSpeed;
    GameData::IsTutorial.Set(false);
    Walk("RRR");
    // The build would hold the character in column 4, but speed frees it, and within 0.18 seconds
    // it is at column 3 or beyond. The row still fills columns 5 and 6, hence the two blocks
    // below.
    Press(KeyCode::Space);
    Tap("ControllUISetting.SpeedClickTutorial");
    Press(KeyCode::Left, 0.18);
    EXPECT_LE(Player().Position().x, CellCentre(3, 1).x);
    EXPECT_TRUE(Player().skelectionAnimation->ghostTrail);

    Step(GameData::TimeSpeed());
    EXPECT_THAT(IceCells(), SizeIs(2));
    EXPECT_EQ(Player().moveSpeed, usual);
    EXPECT_FALSE(Level().playerhaveSpeed);
}

}  // namespace
}  // namespace frostrow
