/*
 * Checks the event dispatcher: the order of calls, listeners that throw, warnings, and changes to
 * the list in the middle of a post. The fixture's Add registers a listener that appends its letter
 * to a shared string, and Post returns that string, so one short text shows who was called and in
 * what order. The last test covers components, whose listening follows their enabled state.
 */
#include "core/events/event_dispatcher.h"

#include <gmock/gmock.h>

#include "engine/scene/object.h"
#include "support/test_runtime.h"

namespace frostrow {
namespace {

using testing::ElementsAre;

class EventBus : public RuntimeTest {
protected:
    // Registers a listener of Victory that notes its letter and then acts.
    EventDispatcher::Listener Add(
        char letter, std::function<void()> action = [] {}) {
        // The letter and the action are captured by value, since the callback outlives this call.
        // The returned pointer is what RemoveListener needs to find the registration.
        const auto listener = std::make_shared<EventDispatcher::Callback>([=, this](const Event&) {
            heard += letter;
            action();
        });
        EventDispatcher::RegisterListener(EventID::Victory, listener);
        return listener;
    }

    std::string Post() {
        EventDispatcher::PostEvent(EventID::Victory);
        // Taking the string also empties it, so each post shows only its own calls.
        return std::exchange(heard, "");
    }

    std::string heard;
};

TEST_F(EventBus, CallsEachRegistrationInOrder) {
    const auto twice = Add('a');
    Add('b');
    EventDispatcher::RegisterListener(EventID::Victory, twice);
    EXPECT_EQ(Post(), "aba");
    // Removes one registration and not both, and it is the earlier one that goes: "aba" becomes
    // "ba".
    EventDispatcher::RemoveListener(EventID::Victory, twice);
    EXPECT_EQ(Post(), "ba");
}

TEST_F(EventBus, DropsAListenerThatThrowsAndGoesOn) {
    Add('a');
    Add('b', [] { throw std::runtime_error("no fruit"); });
    Add('c');
    // The exception stays inside the dispatcher, and 'c' still gets the event in the same post.
    // From the next post on 'b' is gone.
    EXPECT_EQ(Post(), "abc");
    EXPECT_EQ(Post(), "ac");
    EXPECT_THAT(TakeLog(Log::Level::Warning),
                ElementsAre("Error when PostEvent : Victory, message : no fruit"));
}

TEST_F(EventBus, WarnsOnlyOfAnEventThatHasNoListenerLeft) {
    Add('a', [] { throw std::runtime_error("no fruit"); });
    EXPECT_EQ(Post(), "a");
    // The only listener was dropped by the post before, so this one finds nobody and warns.
    EXPECT_EQ(Post(), "");
    const auto stranger = std::make_shared<EventDispatcher::Callback>([](const Event&) {});
    EventDispatcher::RemoveListener(EventID::Die, stranger);
    Add('b');
    // Removing an unknown listener is silent here because Victory still has 'b'; for Die, which
    // has none, it warned.
    EventDispatcher::RemoveListener(EventID::Victory, stranger);

    EXPECT_THAT(TakeLog(Log::Level::Warning),
                ElementsAre("Error when PostEvent : Victory, message : no fruit",
                            "PostEvent, event : Victory, no listener for this event",
                            "RemoveListener, event : Die, no listener found"));
    EXPECT_EQ(Post(), "b");
}

TEST_F(EventBus, ListenersMayComeAndGoDuringAPost) {
    EventDispatcher::Listener first;
    EventDispatcher::Listener third;
    // The lambda refers to first and third, which get their values before the post runs it. In
    // that post 'c' is removed before its turn and stays silent, while 'd' is added too late to be
    // called: "ab", then "bd".
    first = Add('a', [&] {
        EventDispatcher::RemoveListener(EventID::Victory, first);
        EventDispatcher::RemoveListener(EventID::Victory, third);
        Add('d');
    });
    Add('b');
    third = Add('c');
    EXPECT_EQ(Post(), "ab");
    EXPECT_EQ(Post(), "bd");
}

TEST_F(EventBus, AComponentListensOnlyWhileItIsEnabled) {
    struct Counter final : Component {
        int sum = 0;
        // There is no matching call on disabling; switching the component off must end the
        // listening by itself.
        void OnEnable() override { Listen(*this, EventID::AchievementComplete, &Counter::Count); }
        void Count(const Event& event) { sum += event.Param<int>(); }
    };
    Counter& counter = Object::Create("Counter").Add<Counter>();

    PostEvent(counter, EventID::AchievementComplete, 1);
    counter.SetEnabled(false);
    PostEvent(counter, EventID::AchievementComplete, 10);
    counter.SetEnabled(true);
    PostEvent(counter, EventID::AchievementComplete, 100);

    // 1 + 100; the 10 was posted while the component was off and is the one that draws the
    // warning.
    EXPECT_EQ(counter.sum, 101);
    EXPECT_THAT(TakeLog(Log::Level::Warning),
                ElementsAre("PostEvent, event : AchievementComplete, no listener for this event"));
}

}  // namespace
}  // namespace frostrow
