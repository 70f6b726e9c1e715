/*
 * Compares the kinds of singleton: what a second instance loses, how an absent one comes to be,
 * and which survive a change of scene. Instance() may create an object, whereas Existing() and
 * IsInstanceValid() only look, so the tests use the latter to check for absence.
 */
#include "core/singleton.h"

#include <gmock/gmock.h>

#include "support/test_runtime.h"

namespace frostrow {

// The tests expect these type names in object names, a resource key and a log line.
struct OfScene final : SceneSingleton<OfScene> {};
struct OnDemand final : FindOrCreateSingleton<OnDemand> {};
struct FromResource final : SingletonResource<FromResource> {};
struct Unguarded final : Velkor::FrameworkSingleton<Unguarded> {};

namespace {

using Singletons = RuntimeTest;

TEST_F(Singletons, ASecondInstanceGivesWay) {
    Object& first = Object::Create("First");
    first.Add<OfScene>();
    first.Add<OnDemand>();
    // The references show what is left after the frames have run: the second OfScene loses only
    // its component, the second OnDemand its whole object.
    const Ref<Object> losesComponent = Object::Create("Second").Add<OfScene>().Owner();
    const Ref<Object> losesAll = Object::Create("Third").Add<OnDemand>().Owner();
    RunFrames();

    EXPECT_EQ(&OfScene::Instance().Owner(), &first);
    EXPECT_EQ(&OnDemand::Instance().Owner(), &first);
    EXPECT_FALSE(losesComponent->Get<OfScene>());
    EXPECT_FALSE(losesAll);
}

TEST_F(Singletons, AMissingInstanceIsMadeOnceAndOnlyAResourceLasts) {
    Resources::Add("FromResource", [](Object& object) { object.Add<FromResource>(); });
    Scenes::Add("Next", [] {});
    EXPECT_FALSE(Unguarded::IsInstanceValid());

    EXPECT_EQ(&OfScene::Instance(), &OfScene::Instance());
    // One message for two accesses: the first reports and creates, the second finds the instance.
    EXPECT_THAT(TakeLog(Log::Level::Error), testing::ElementsAre("OfSceneis nothing"));
    EXPECT_EQ(OnDemand::Instance().Owner().name, "OnDemand");
    EXPECT_EQ(Unguarded::Instance().Owner().name, "[@Unguarded]");
    const FromResource* lasting = &FromResource::Instance();

    Scenes::Load("Next");
    RunFrames();
    EXPECT_FALSE(OfScene::Existing());
    EXPECT_FALSE(Unguarded::IsInstanceValid());
    // The same address as before the load, so the instance was kept and not made anew.
    EXPECT_EQ(FromResource::Existing(), lasting);
}

}  // namespace
}  // namespace frostrow
