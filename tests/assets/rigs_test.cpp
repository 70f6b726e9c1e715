/*
 * Holds the shipped rig files to what the game code asks of them: pictures, key times, animation
 * names, lengths and events. The tests read the real files below a relative assets folder, so they
 * must run from the directory that holds it. ShippedRigNames feeds the checks that cover every
 * rig, while AnimationsOf picks named animations from one rig for the checks on timing. Both the
 * name check and the timing checks go through InEveryFacing, which turns one pattern into the
 * names for all facings.
 */
#include <gmock/gmock.h>

#include "engine/anim/rig_data.h"
#include "platform/draw/picture_library.h"
#include "play/rules/level_data.h"

namespace frostrow {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsSupersetOf;

using Names = std::vector<std::string>;

const Assets kAssets("assets");

Names ShippedRigNames() {
    Names names;
    // Each entry of the folder counts as a rig, whatever its extension, and the order of the names
    // is unspecified. A folder that cannot be opened makes the iterator throw.
    for (const auto& file : std::filesystem::directory_iterator("assets/rigs"))
        names.push_back(file.path().stem().string());
    return names;
}

// A star in a name stands for each of the four facings.
Names InEveryFacing(const Names& patterns) {
    Names names;
    for (const std::string& pattern : patterns) {
        const std::size_t star = pattern.find('*');
        if (star == std::string::npos) {
            names.push_back(pattern);
            continue;
        }
        // The replacement works on a fresh copy, so the position of the star stays right for each
        // facing. "lan_*_in" gives "lan_trai_in", "lan_phai_in", "lan_len_in" and "lan_xuong_in".
        // Only the first star of a pattern is replaced.
        for (const char* facing : {"trai", "phai", "len", "xuong"})
            names.push_back(std::string(pattern).replace(star, 1, facing));
    }
    return names;
}

std::vector<RigData::Animation> AnimationsOf(const std::string& rigName, const std::string& pattern) {
    const RigData rig = LoadRig(kAssets, rigName);
    std::vector<RigData::Animation> animations;
    // A name that the rig lacks makes at() throw, which fails the test instead of leaving its loop
    // with nothing to check.
    for (const std::string& name : InEveryFacing({pattern})) animations.push_back(rig.animations.at(name));
    return animations;
}

TEST(ShippedRigs, AllLoadAndFindTheirPicturesInEverySkin) {
    // Each line that the library reports becomes a failure of its own, even if the lookup below
    // succeeds.
    PictureLibrary library(kAssets, [](const std::string& line) { ADD_FAILURE() << line; });
    for (const std::string& name : ShippedRigNames()) {
        for (const auto& [skin, pictures] : LoadRig(kAssets, name).skins) {
            // An empty name is accepted without a lookup.
            for (const std::string& picture : pictures)
                EXPECT_TRUE(picture.empty() || library.Find(picture)) << name << " in skin " << skin;
        }
    }
}

TEST(ShippedRigs, NoKeyLiesPastTheEndOfItsAnimation) {
    for (const std::string& name : ShippedRigNames()) {
        for (const auto& [animationName, animation] : LoadRig(kAssets, name).animations) {
            // Only the last key is compared, which covers the track as long as its keys are in
            // order of time. The call to back() needs a track with at least one key.
            for (const RigData::Track& track : animation.tracks)
                EXPECT_LE(track.keys.back().time, animation.length) << name << ": " << animationName;
        }
    }
}

TEST(ShippedRigs, HoldEveryAnimationThatTheirActorsPlay) {
    std::map<std::string, Names> played{
        {"hero",
         {"idle_*", "di_*", "taobang_*", "tao bang_*", "phabang_*", "win", "die", "cry", "idle_xuong2"}},
        {"ice", {"sinh ra", "vo ra", "tan", "break"}},
        {"shield", {"shield_buff", "shield_buff2"}},
        {"chest", {"spawn", "idle", "idle2"}},
        {"walker", {"di_*", "bang_nhot"}},
        {"shifter", {"di_cham_*", "di_nhanh_*", "bienhinh_mochoa", "bienhinh_mathoa"}},
        {"roller", {"di_*", "lan_*", "lan_*_in"}},
        {"burrower", {"di_*", "don_tho", "chui_len"}},
        {"chaser", {"di_*"}},
        {"jumper", {"di_*", "nhay_*"}},
        {"block_breaker", {"di_*", "phabang_*_2"}},
        {"row_breaker", {"di_*", "phabang_*_4"}},
        {"ring_breaker", {"di_*", "phabang_*_5"}},
        {"fire", {"lua_chay", "lua_tat", "lua_sapchay"}},
    };
    for (const std::string_view fruit : kFruitNames) {
        // Each fruit must hold the same seven animations.
        played[std::string(fruit)] = {
            "spawn", "idle", "die", "di_chuyen", "bay", "teleport_bienmat", "teleport_xuathien"};
    }
    for (const auto& [name, patterns] : played) {
        Names held;
        for (const auto& entry : LoadRig(kAssets, name).animations) held.push_back(entry.first);
        // A rig may hold more animations than are listed here; only a listed one that is absent
        // fails.
        EXPECT_THAT(held, IsSupersetOf(InEveryFacing(patterns))) << name;
    }
}

TEST(ShippedRigs, AnimationsOutlastWhatTheRulesDoMeanwhile) {
    // Shattered ice bars the way for a second, and a breaker walks on 0.6 s after its animation.
    constexpr float kClearing = 1 - 0.6f;
    // The field seconds is real time, while the animation runs timeScale times as fast as its own
    // length says.
    const struct {
        std::string rig;
        std::string animation;
        float timeScale;
        float seconds;
        std::string_view what;
    } waits[]{
        {"hero", "taobang_*", 1.6f, 0.4f, "the row starts"},
        {"hero", "phabang_*", 1.7f, 0.3f, "the row breaks"},
        {"ice", "sinh ra", 1.7f, 0.8f, "the still picture appears"},
        {"cherry", "teleport_bienmat", 1.5f, 0.7f, "the cherry leaves"},
        {"jumper", "nhay_*", 0.5f, 0.3f + 2.0f / 3, "the jumper lands"},
        {"block_breaker", "phabang_*_2", 1, 0.8f + kClearing, "the way clears"},
        {"row_breaker", "phabang_*_4", 1, 1.1f + kClearing, "the way clears"},
        {"ring_breaker", "phabang_*_5", 1, 1.2f + kClearing, "the way clears"},
    };
    // An animation has to outlast its wait by one longest frame, so that a late frame cannot show
    // it finished too early.
    constexpr float kLongestFrame = 0.05f;
    for (const auto& wait : waits) {
        for (const RigData::Animation& animation : AnimationsOf(wait.rig, wait.animation)) {
            // For "taobang_*" the wait is 0.4 + 0.05 = 0.45 s; at 1.6 times the speed the
            // animation must be at least 0.72 s long. For "phabang_*_2" it is 0.8 + 0.4 + 0.05 =
            // 1.25 s at normal speed.
            EXPECT_GE(animation.length / wait.timeScale, wait.seconds + kLongestFrame)
                << wait.rig << " is done before " << wait.what;
        }
    }
}

// ElementsAre also fixes the number and order of the events, so an additional event fails as well.
// The times are compared exactly, not within a tolerance.
TEST(ShippedRigs, JumpsAndPecksFireTheirEventsOnTime) {
    for (const RigData::Animation& jump : AnimationsOf("jumper", "nhay_*"))
        EXPECT_THAT(jump.events, ElementsAre(FieldsAre(0.15f, "jump")));
    for (const RigData::Animation& peck : AnimationsOf("block_breaker", "phabang_*_2"))
        EXPECT_THAT(peck.events, ElementsAre(FieldsAre(0.4f, "break"), FieldsAre(0.8f, "break_ice")));
}

}  // namespace
}  // namespace frostrow
