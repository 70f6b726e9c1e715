#pragma once

#include "engine/base/named_enum.h"

// These travel by name, and reports are built on the names: a spelling cannot change.
namespace frostrow {

// The screen or popup that an event comes from.
FROSTROW_NAMED_ENUM(ChannelID, Campain, X2GoldEndgame, ShopPanel, PvPPopup, Equipment, RevivePopup,
                    CampainRevive, Home, LosePopup, WinPopup, Game, PausePopup, SettingPopup, PreparePopup,
                    AchievementPopup, Login, SpinPopup, GamePlay, VictoryPopup, ChestPopup)

FROSTROW_NAMED_ENUM(ButtonID, LoginFacebook, GuestLogin, Achievement, Shop, Main, PvP, LeaderBoard,
                    DailyAchievement, Rate, DailyReward, OpenSpin, Spin, GetStar, Setting, UpgradeShield,
                    UpgradeSpeed, SelectLevel, PrepareLevel, PlayLevel, PlaySingle, GetSpeedAds, GetShieldAds,
                    GetCoinAds, PlayWithFriend, ClaimAchievemnt, ClaimAchievemntX2, GetShieldCoin,
                    GetSpeedCoin, Get100coins, Get500coins, Get1500Coins, Fanpage, Policy, Language, Giftcode,
                    English, Portugal, Russian, Spanish, ClaimDaily, ClaimDailyX2, CreateRoom, LeaveRoom,
                    ClaimDailyAchievement, ClaimDailyAchievementReward, ClaimDailyAchievementRewardX2,
                    SkipLevel, Pause, CustomControl, SaveControl, DefaultControl, SetJoystick, SetButton,
                    UseShield, UseSpeed, Restart, GoHome, GoRoom, Continues, FullStar, DoubleCoin, ReviveCoin,
                    ReviveAds, GetKeyChest, TrySkin, X2Coins, CoinsIcon, BosterIcon, ClaimSpin, ClaimSpinX2,
                    Skin)

// What an ad is offered for.
FROSTROW_NAMED_ENUM(OfferID, GetSpeedAds, GetShieldAds, GetCoinAds, GetStar, SkipLevel, FullStar, DoubleCoin,
                    ReviveAds, GetKeyChest, TrySkin, X2Coins, ClaimAchievemntX2, ClaimSpinX2)

FROSTROW_NAMED_ENUM(OfferType, RewardVideo, Gems, Free)
FROSTROW_NAMED_ENUM(OfferResult, Declined, Accepted, Ignored, Timeout, UnConditional)
FROSTROW_NAMED_ENUM(WatchAdResult, Completed, Cancel, Error)
FROSTROW_NAMED_ENUM(GameType, Campain)
FROSTROW_NAMED_ENUM(GameResult, Win, Lose)
FROSTROW_NAMED_ENUM(GameCurrency, Coin, Gems)
FROSTROW_NAMED_ENUM(GameEarnType, Earn, Spend)
FROSTROW_NAMED_ENUM(UserProperties, gameProgressProperty, videoInterestedProperty)

}  // namespace frostrow
