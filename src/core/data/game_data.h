#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/data/star_record.h"
#include "core/data/stored_value.h"
#include "engine/base/date.h"
#include "engine/base/math.h"

namespace frostrow {

// The stored values that the whole game shares: GameData::Diamond(), GameData::Diamond.Set(5).
class GameData {
    using Int = StoredValue<int>;
    using Real = StoredValue<float>;
    using Flag = StoredValue<bool>;
    static constexpr Keeping kAccount = Keeping::Account;

public:
    // The highest level that the player may open.
    static constexpr Int LevelUnlock{"LevelUnlock", 1, kAccount};
    // The one currency, shown as coins.
    static constexpr Int Diamond{"Diamond", 0, kAccount};
    // The stars on the home screen's line to the lucky box.
    static constexpr Int Star{"Star", 0, kAccount};
    static constexpr Int Key{"Key", 0, kAccount};
    static constexpr Int Shield{"Shield", 5, kAccount};
    static constexpr Int Speed{"Speed", 5, kAccount};
    static constexpr Int SkinSelected{"SkinSelected", 0, kAccount};
    // The owned skin to return to after a trial skin; 100 means none.
    static constexpr Int LastSkinSelected{"LastSkinSelected", 0, kAccount};
    // The sum of all levels' best scores.
    static constexpr Int TotalScore{"TotalScore", 0, kAccount};
    // How many daily login rewards were claimed, and the day of the year of the last claim. Set the latter
    // with SetFirstDay, which keeps the whole date beside it.
    static constexpr Int Day{"Day", 0, kAccount};
    static constexpr Int FirstDay{"FirstDay", 0, kAccount};
    // The key of that whole date, as FormatDate writes it.
    static constexpr std::string_view kFirstDayDate = "FirstDayDate";
    // The seconds that the power-ups last.
    static constexpr Real TimeSpeed{"TimeSpeed", 10, kAccount};
    static constexpr Real TimeShield{"TimeShield", 28, kAccount};

    // 1 from a login until a logout. It picks the route at start-up, and never a key.
    static constexpr Int IsLoggedOnPlayFab{"IsLoggedOnPlayFab"};
    // The level that the latest win or skip unlocked, and the highest such that a level's start has seen.
    static constexpr Int CurrentLevel{"CurrentLevel"};
    static constexpr Int LastLevel{"LastLevel", -1};

    static constexpr Flag CheckPlayMode1Player{"CheckPlayMode1Player"};
    // The networked game is a campaign level, or a versus game on a big map.
    static constexpr Flag CheckPlayModeLevel{"CheckPlayModeLevel"};
    static constexpr Flag PlayModeBigMap{"PlayModeBigMap"};

    static constexpr Flag Vibration{"Vibration", true};
    // Of the on-screen controls.
    static constexpr Real Opacity{"Opacity", 0.5f};
    static constexpr Real Size{"Size", 0.5f};
    // 0 is the joystick, all else the direction buttons.
    static constexpr Int ButtonControlValue{"ButtonControlValue", 2};
    // The positions of the controls have been stored once.
    static constexpr Flag IsFistDrag{"IsFistDrag"};

    // The tutorial level was started once.
    static constexpr Flag IsTutorial{"IsTutorial"};
    // The home screen's hint at the play button is done with.
    static constexpr Flag IsTutorialMenu{"tutorialPlayGame"};
    static constexpr Flag IsTutorialButtonControll{"IsTutorialButtonControll"};
    static constexpr Flag FirstPlayLevel{"FirstPlayLevel"};
    // The lucky wheel was opened, its hint was shown, and its free spin was used.
    static constexpr Flag FirstSpinOpen{"FirstSpinOpen"};
    static constexpr Flag ReachedFirstSpin{"ReachedFirstSpin"};
    static constexpr Flag firstSpin{"firtSpin"};
    static constexpr Flag Rated{"Rated"};
    // The survey offer was shown.
    static constexpr Flag IsShowPollifish{"IsShowPollifish", false, Keeping::DeviceAndCloud};

    // Today's chest of the daily missions was taken, and how many of them were claimed.
    static constexpr Flag CompleteDailyMission{"CompleteDailyMission"};
    static constexpr Int DaillyComplete{"DaillyComplete"};
    // The achievement id of the fruit of the day.
    static constexpr Int FruitInDayIndex{"FruitInDayIndex"};
    // The step of the online-time gift, and the seconds left in it.
    static constexpr Int TimeDayStep{"TimeDayStep"};
    static constexpr Real TimeDayValue{"TimeDayValue"};

    // The date of the last daily login reward, or none where only its day of the year is known: in a save
    // from before the whole date was kept, or when the day stored is not that of the date.
    static std::optional<std::chrono::local_days> FirstDayDate();
    static void SetFirstDay(DateTime time);
    // The whole date alone, as the cloud holds it.
    static void SetFirstDayDate(DateTime time);

    // The time of the last daily reset; now, if none is stored or it cannot be read.
    static DateTime LastDay();
    static void SetLastDay(DateTime time);

    // Star records belong to the account, but writing one uploads nothing.
    static StarRecord GetStarLevel(std::string_view sceneName);
    static void SetStarLevel(std::string_view sceneName, StarRecord record);

    // Skin 0 is always owned.
    static bool IsUnlockedSkin(int index);
    static void UnlockSkin(int index);
    static void UnlockSkinFalse(int index);
    // The key of a skin's ownership, on the device and in the cloud.
    static std::string SkinKey(int index);

    // A balance of coins, keys, items or stars below zero, which only a file edited by hand can hold,
    // becomes 0, with a warning. Run before the game reads any of them.
    static void MendBalances();

    // Where the on-screen control of that name lies, and where it lay at first.
    static Vec2 GetTranformButtonController(const std::string& name);
    static void SetTranformButtonController(Vec2 position, const std::string& name);
    static Vec2 GetDefaultTranformButtonController(const std::string& name);
    static void SetDefaultTranformButtonController(Vec2 position, const std::string& name);
};

// The lucky wheel's values, which never leave the device.
struct UserLocalData {
    static constexpr StoredValue<int> NumberStarToSpin{"PointStarToSpin"};
    // The last level's stars that have yet to fly into that counter.
    static constexpr StoredValue<int> CheckNumberStar{"CheckPointStar"};
    // NumberStarToSpin already includes them.
    static constexpr StoredValue<bool> FlyingStarsCounted{"FlyingStarsCounted"};
    // The home screen is to show their flight.
    static constexpr StoredValue<bool> CheckShowStarMenu{"CheckShowStarMenu", true};
    static constexpr StoredValue<int> WheelIndexStart{"WheelIndexStart"};
};

}  // namespace frostrow
