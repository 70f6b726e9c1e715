#pragma once

#include "engine/base/named_enum.h"

namespace frostrow {

// clang-format off
FROSTROW_NAMED_ENUM(EventID,
    CAIceClick,           // the ice button of a local level was pressed
    ShieldClick,          // ... its shield button
    SpeedClick,           // ... its speed button
    NextFruit,            // a new wave of fruit began
    CollectKey,
    UpdateText,
    Victory,
    Die,                  // this device's player died in a networked level
    Revive,               // the player of a local level came back to life
    DestroyIceComplete,   // a row of ice has been broken
    CollectedSkill,       // a shield or speed item went into the stock during a level
    UpdateData,           // stored values that screens show have changed
    BuySkinComplete,
    x2Click,
    UpdateLineStar,       // the count of wheel stars changed
    SpeedEnd,
    ShieldEnd,
    UpdateCoinText,
    AchievementComplete,  // with the achievement's id, an int
    AllPlayerReady,
    CAIceClickWLan,
    ShieldClickWLan,
    SpeedClickWLan,
    ShieldEndWLan,
    SpeedEndWLan,
    ReviveWLan,
    ReturnRoom,           // with a bool: go on to the next level
    TimeTextOnline,       // with the label that is to show the online-time gift's countdown
    ReloadListRoom,
    ShowFalse,            // the player declined to be revived
    CollectStar,
    UpdateSkin,           // the worn or the owned skins changed
    AddPlayer,            // a character joined the networked level
    SetDiamond            // a login, a logout or the cloud replaced the coin balance
)
// clang-format on

}  // namespace frostrow
