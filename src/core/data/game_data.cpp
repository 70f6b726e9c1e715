/*
 * Handles the stored values that take more than one plain read or write: dates, star records,
 * skins, control positions and the mending of balances. What belongs to the account is keyed
 * through AccountKey at the moment of the call, so a login or logout changes which copy is seen.
 * The last reset and the control positions use one key in both states.
 */
#include "core/data/game_data.h"

#include "engine/ports/device.h"
#include "engine/ports/store.h"
#include "engine/scene/log.h"
#include "engine/scene/runtime.h"

namespace frostrow {
namespace {

constexpr std::string_view kLastDayKey = "LastDay";

void SetSkinOwned(int index, int owned) {
    const std::string key = GameData::SkinKey(index);
    // Stored as the int 1 or 0, which IsUnlockedSkin reads as a flag under the same key.
    StoredValue<int>{key, 0, Keeping::Account}.Set(owned);
}

}  // namespace

std::optional<std::chrono::local_days> GameData::FirstDayDate() {
    const std::optional<DateTime> date = ParseDate(Use<Store>().GetText(AccountKey(kFirstDayDate)));
    // FirstDay can be set without its date, so the two are compared: a FirstDay of 40 beside a
    // date whose DayOfYear is 60 gives none.
    if (!date || DayOfYear(*date) != FirstDay()) return std::nullopt;
    return DayOf(*date);
}

void GameData::SetFirstDay(DateTime time) {
    FirstDay.Set(DayOfYear(time));
    SetFirstDayDate(time);
}

void GameData::SetFirstDayDate(DateTime time) {
    const std::string text = FormatDate(time);
    Use<Store>().SetText(AccountKey(kFirstDayDate), text);
    const AccountLink& account = Static<AccountLink>();
    // The cloud is given the bare name, and only while logged on; a date set while logged out
    // stays under its "Off" key.
    if (account.loggedOn) account.upload.Emit(std::string(kFirstDayDate), text);
}

void GameData::MendBalances() {
    // These have a second key with "Off" for the logged-out state. Both are mended whatever the
    // state is now, while the two wheel counters have a single key.
    constexpr std::array kTwinned{Diamond, Key, Shield, Speed, Star};
    std::vector<std::string> keys{std::string(UserLocalData::NumberStarToSpin.key),
                                  std::string(UserLocalData::CheckNumberStar.key)};
    for (const StoredValue<int>& balance : kTwinned) {
        keys.emplace_back(balance.key);
        keys.push_back(std::string(balance.key) + "Off");
    }
    Store& store = Use<Store>();
    for (const std::string& key : keys) {
        if (const int held = store.GetInt(key); held < 0) {
            Log::Warning("The stored {} was {}, which no play can give; it is 0 now", key, held);
            // Written straight to the store, since Set would reach only the key of the current
            // login state and could also upload.
            store.SetInt(key, 0);
        }
    }
}

DateTime GameData::LastDay() {
    return ParseDate(Use<Store>().GetText(kLastDayKey)).value_or(Use<Device>().Now());
}

void GameData::SetLastDay(DateTime time) { Use<Store>().SetText(kLastDayKey, FormatDate(time)); }

StarRecord GameData::GetStarLevel(std::string_view sceneName) {
    return StarRecord::Parse(Use<Store>().GetText(AccountKey(sceneName)));
}

void GameData::SetStarLevel(std::string_view sceneName, StarRecord record) {
    Use<Store>().SetText(AccountKey(sceneName), record.Text());
}

bool GameData::IsUnlockedSkin(int index) {
    // Skin 0 is answered without a look at the store, so UnlockSkinFalse(0) does not take it away.
    return index == 0 || Use<Store>().GetFlag(AccountKey(SkinKey(index)));
}

void GameData::UnlockSkin(int index) { SetSkinOwned(index, 1); }

void GameData::UnlockSkinFalse(int index) { SetSkinOwned(index, 0); }

std::string GameData::SkinKey(int index) { return "UnlockSkin" + std::to_string(index); }

Vec2 GameData::GetTranformButtonController(const std::string& name) {
    return {Use<Store>().GetReal(name + 'x'), Use<Store>().GetReal(name + 'y')};
}

void GameData::SetTranformButtonController(Vec2 position, const std::string& name) {
    Store& store = Use<Store>();
    store.SetReal(name + 'x', position.x);
    store.SetReal(name + 'y', position.y);
    // The stored form has a depth, which a flat control lacks.
    store.SetReal(name + 'z', 0);
}

Vec2 GameData::GetDefaultTranformButtonController(const std::string& name) {
    // For a control named "Pad" the first position lies under "DefaultPadx" and "DefaultPady", the
    // current one under "Padx" and "Pady".
    return GetTranformButtonController("Default" + name);
}

void GameData::SetDefaultTranformButtonController(Vec2 position, const std::string& name) {
    SetTranformButtonController(position, "Default" + name);
}

}  // namespace frostrow
