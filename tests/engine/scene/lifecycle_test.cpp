/*
 * Runs components through whole frames and checks which callbacks come, in which order, and what
 * is left of objects after destruction, scene loads and pooling. Diarist appends each callback to
 * a text held by the current runtime, and Read hands that text over and empties it, so a test can
 * drop the notes of its preparations first. The last test plays the same steps in three runtimes
 * to show that they share no state.
 */
#include <gmock/gmock.h>

#include "engine/ports/store.h"
#include "engine/scene/pool.h"
#include "engine/scene/scenes.h"
#include "support/test_runtime.h"

namespace frostrow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Writes its callbacks into the runtime's diary.
class Diarist final : public Component {
public:
    struct Diary {
        std::string text;
    };

    // Leaves an empty diary behind, so each call returns just what was noted since the one before.
    static std::string Read() { return std::exchange(Static<Diary>().text, ""); }

private:
    void Note(const char* what) { Static<Diary>().text += Owner().name + "." + what + " "; }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

using Lifecycle = RuntimeTest;

TEST_F(Lifecycle, AScenesObjectsAllWakeBeforeAnyStarts) {
    Scenes::Add("first", [] {
        Object& a = Object::Create("a");
        a.Add<Diarist>();
        a.AddChild("b").Add<Diarist>();
        Object& hidden = Object::Create("hidden");
        hidden.Add<Diarist>();
        // Switched off while the scene is still being built, so it must not even wake: the
        // expected text has no word of it.
        hidden.SetActive(false);
    });
    Scenes::Load("first");
    RunFrames();
    EXPECT_EQ(Diarist::Read(), "a.awake b.awake a.enable b.enable a.start b.start a.update b.update ");
}

TEST_F(Lifecycle, SwitchingAParentReachesItsChildrenAndStartsThemOnce) {
    Object& parent = Object::Create("parent");
    parent.AddChild("a").Add<Diarist>();
    RunFrames();
    // Drops the notes of the first frame, among them the one start that must not come again.
    Diarist::Read();

    parent.SetActive(false);
    RunFrames();
    parent.SetActive(true);
    RunFrames();
    EXPECT_EQ(Diarist::Read(), "a.disable a.enable a.update ");
}

TEST_F(Lifecycle, DestructionWaitsForTheEndOfTheFrameAndEmptiesReferences) {
    Object& parent = Object::Create("parent");
    const Ref<Diarist> diarist = parent.AddChild("a").Add<Diarist>();
    // The child is destroyed by itself and then twice more through its parent, yet a.destroy may
    // appear once.
    diarist->Owner().Destroy();
    parent.Destroy();
    parent.Destroy();
    // Destroy only marks the object: the reference holds until the frame has run, and in that
    // frame the component still starts and updates.
    EXPECT_TRUE(diarist);

    RunFrames();
    EXPECT_FALSE(diarist);
    EXPECT_EQ(Diarist::Read(), "a.awake a.enable a.start a.update a.disable a.destroy ");
}

TEST_F(Lifecycle, OnlyLastingObjectsSurviveALoad) {
    Scenes::Add("next", [] {});
    const Ref<Object> passing = Object::Create("passing");
    const Ref<Object> lasting = Object::Create("lasting");
    lasting->SetLasting(true);

    EXPECT_TRUE(Scenes::Load("Scenes/next"));
    // The name is matched by case. The refused load logs an error and leaves the one requested
    // before it standing.
    EXPECT_FALSE(Scenes::Load("Next"));
    RunFrames();
    EXPECT_EQ(Scenes::Active().name, "next");
    EXPECT_FALSE(passing);
    EXPECT_TRUE(lasting);
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre(HasSubstr("Next")));
}

TEST_F(Lifecycle, AFailingComponentCostsALineAndNotTheFrame) {
    struct Careless final : Component {
        // The reference is never filled, so using it fails inside Start.
        void Start() override { gone->SetActive(false); }
        Ref<Object> gone;
    };
    Object::Create("careless").Add<Careless>();
    // Made after the failing object, so its update shows that the frame went on past the failure.
    Object::Create("a").Add<Diarist>();
    RunFrames();
    EXPECT_THAT(Diarist::Read(), HasSubstr("a.update"));
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre(HasSubstr("careless")));
}

TEST_F(Lifecycle, APooledObjectIsReusedAndForgetsTheReturnsOfItsEarlierLife) {
    Pool pool([](Object&) {});
    Object& first = pool.Spawn();
    EXPECT_NE(&pool.Spawn(), &first);

    // The return due in one second is still pending when the object goes back at once and is
    // spawned again. Running two seconds passes that moment, and the object must stay active in
    // its new life.
    Pool::Despawn(first, 1);
    Pool::Despawn(first);
    EXPECT_EQ(&pool.Spawn({2, 3}), &first);
    Run(2);
    EXPECT_TRUE(first.IsActive());
    EXPECT_EQ(first.Position(), (Vec2{2, 3}));
}

TEST(Runtimes, ShareNothingAndRepeatTheirSeed) {
    const auto play = [](Runtime& runtime) {
        // Makes the given runtime current for the rest of the call, so the object and the mark
        // left behind here must be unseen by the next runtime.
        const Runtime::Scope scope(runtime);
        EXPECT_TRUE(RootObjects().empty());
        EXPECT_FALSE(Use<Store>().Has("mark"));
        EXPECT_EQ(Diarist::Read(), "");
        Object::Create("a").Add<Diarist>();
        Use<Store>().SetInt("mark", 1);
        return Random::Shared().Range(0, 1'000'000);
    };
    TestRuntime first(7);
    TestRuntime twin(7);
    TestRuntime other(8);
    const int drawn = play(first);
    EXPECT_EQ(play(twin), drawn);
    EXPECT_NE(play(other), drawn);
}

}  // namespace
}  // namespace frostrow
