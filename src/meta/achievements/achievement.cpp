/*
 * Reads achievement definitions from a TOML file and keeps their progress in the store, under keys
 * that end in the id. An object holds its definition only, so copies of one achievement share
 * their state. AddProgress raises the count, Check turns a full count into the unlocked flag, and
 * the claimed flag is set separately.
 */
#include "meta/achievements/achievement.h"

#include "core/data/game_data.h"
#include "core/events/achievements.h"
#include "engine/ports/store.h"
#include "engine/ports/toml_asset.h"
#include "services/facade/sdk.h"

namespace frostrow::Merita {
namespace {

constexpr std::string_view kStateKey = "state";
constexpr std::string_view kCollectKey = "IsCollect";
constexpr std::string_view kProgressKey = "achievement_progress";

ProgressAchievement ReadAchievement(const toml::table& entry) {
    const toml::node& idNode = Toml::Need(entry, "id");
    const toml::node& maximumNode = Toml::Need(entry, "maximum");
    // A value that is no whole number becomes -1 here, or 0 for the maximum, and the tests below
    // refuse both.
    const int id = idNode.value_or(-1);
    const int maximum = maximumNode.value_or(0);
    // The id is also the index of the reward. GetCoin checks it again with at(), since the live
    // list may have become shorter since loading.
    if (id < 0 || id >= std::ssize(ApiInfor().achievementRecive))
        Toml::Refuse(idNode, "no reward has this id");
    if (maximum < 1) Toml::Refuse(maximumNode, "the maximum must be a whole number above 0");
    return {{id, entry["daily"].value_or(false), Toml::Text(Toml::Need(entry, "header")),
             Toml::Text(Toml::Need(entry, "icon"))},
            maximum};
}

}  // namespace

// The word "state" and the id 3 give "state3". Changing a word or an id loses touch with what
// players have stored.
std::string Achievement::Key(std::string_view word) const { return fmt::format("{}{}", word, GetID()); }

int Achievement::GetCoin() const {
    return SDK::ApiInfor().achievementRecive.at(static_cast<std::size_t>(GetID()));
}

bool Achievement::GetState() const { return Use<Store>().GetFlag(Key(kStateKey)); }

void Achievement::SetState(bool unlocked) {
    // Check passes false whenever the count is not the maximum, so false must leave an unlocked
    // achievement as it is.
    if (unlocked) Use<Store>().SetFlag(Key(kStateKey), true);
}

bool Achievement::GetCollect() const { return Use<Store>().GetFlag(Key(kCollectKey)); }

void Achievement::SetCollect(bool claimed) {
    if (claimed) Use<Store>().SetFlag(Key(kCollectKey), true);
}

void Achievement::Reset() {
    Use<Store>().SetFlag(Key(kCollectKey), false);
    Use<Store>().SetFlag(Key(kStateKey), false);
}

bool ProgressAchievement::CountsToday() const {
    if (!GetDailyAchievement() || GetID() > Achievements::kDailyWatermelon) return true;
    // Two neighbouring ids count for each day's index: with index 4, those are 4 and 5.
    return GetID() == GameData::FruitInDayIndex() || GetID() - 1 == GameData::FruitInDayIndex();
}

int ProgressAchievement::GetProgress() const { return Use<Store>().GetInt(Key(kProgressKey)); }

void ProgressAchievement::AddProgress(int count) {
    if (CountsToday()) StoredValue<int>{Key(kProgressKey)}.Add(count);
}

bool ProgressAchievement::Check() {
    SetState(GetProgress() == MAX_PROGRESS_VALUE);
    return GetState();
}

void ProgressAchievement::Reset() {
    Achievement::Reset();
    // If the count stayed at the maximum, the next Check would unlock the achievement again.
    Use<Store>().SetInt(Key(kProgressKey), 0);
    Log::Debug("Reset Achi");
}

std::vector<ProgressAchievement> LoadAchievements(const Assets& assets, const std::string& path) {
    const toml::table file = Toml::Read(assets, path);
    std::vector<ProgressAchievement> loaded;
    for (const toml::node& entry : Toml::List(Toml::Need(file, "achievements"))) {
        const ProgressAchievement achievement = ReadAchievement(Toml::Table(entry));
        // Two achievements with one id would share their store keys, and so their count and both
        // flags.
        if (std::ranges::count(loaded, achievement.GetID(), &Achievement::GetID) > 0) {
            Toml::Refuse(entry, "this id is taken");
        }
        loaded.push_back(achievement);
    }
    return loaded;
}

}  // namespace frostrow::Merita
