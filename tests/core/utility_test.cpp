/*
 * Checks three small helpers: a cached internet query, a shuffle and a name shortener.
 */
#include "core/utility.h"

#include <gmock/gmock.h>

#include "support/fake_ports.h"
#include "support/test_runtime.h"

namespace frostrow {
namespace {

using Utilities = RuntimeTest;

TEST_F(Utilities, TheNetworkIsAskedForOnlyEveryThreeSeconds) {
    FakeDevice& device = ProvideFake<Device, FakeDevice>();
    EXPECT_TRUE(Velkor::Utility::DelayHasInternet());
    // The first answer still stands after 2.9 s; at 3.1 s the device is asked again.
    device.reachability = Reachability::None;
    Run(2.9f);
    EXPECT_TRUE(Velkor::Utility::DelayHasInternet());
    Run(0.2f);
    EXPECT_FALSE(Velkor::Utility::DelayHasInternet());
}

TEST_F(Utilities, AShuffleLeavesNothingInPlace) {
    std::set<std::vector<int>> seen;
    for (int round = 0; round < 30; ++round) {
        std::vector list{1, 2, 3};
        APIExtention::Shuffle(list);
        seen.insert(list);
    }
    // Of the six orders of three items, only these two move every item. The set sorts them, so the
    // order here is fixed.
    EXPECT_THAT(seen, testing::ElementsAre(std::vector{2, 3, 1}, std::vector{3, 1, 2}));
}

TEST_F(Utilities, NamesAreShortenedByCharacters) {
    EXPECT_EQ(ShortenName("Снежок", 6), "Снежок");
    // A limit of 5 keeps 3 letters before the dots, while a limit of 1 leaves the name whole.
    EXPECT_EQ(ShortenName("Снежок", 5), "Сне...");
    EXPECT_EQ(ShortenName("Снежок", 1), "Снежок");
    // A letter written with a separate accent is one letter.
    EXPECT_EQ(ShortenName("Zoe\u0301e\u0301", 4), "Zoe\u0301e\u0301");
    EXPECT_EQ(ShortenName("Zoe\u0301e\u0301s", 4), "Zo...");
}

}  // namespace
}  // namespace frostrow
