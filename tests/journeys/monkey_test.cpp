#include "monkey/monkey.h"

#include <gtest/gtest.h>

namespace frostrow {
namespace {

// In the game's seconds: a short run, long enough to go through most pages and into levels.
constexpr double kRun = 180;

class MonkeyRun : public testing::TestWithParam<Monkey::Options> {};

TEST_P(MonkeyRun, MeetsNoFault) { EXPECT_EQ(Monkey(GetParam()).Play(kRun), ""); }

INSTANTIATE_TEST_SUITE_P(, MonkeyRun,
                         testing::Values(Monkey::Options{.seed = 1, .devices = 1},
                                         Monkey::Options{.seed = 2, .devices = 2}),
                         [](const auto& info) {
                             return fmt::format("Seed{}On{}Devices", info.param.seed, info.param.devices);
                         });

}  // namespace
}  // namespace frostrow
