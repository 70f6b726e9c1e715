#pragma once

#include "engine/base/named_enum.h"

namespace frostrow::Velkor {

// InterstitialRewardedVideo only labels reports: an interstitial shown in place of a rewarded video.
FROSTROW_NAMED_ENUM(AdsType, Banner, Interstitial, RewardedVideo, InterstitialRewardedVideo, OfferWall, NUM)

enum class BannerPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

}  // namespace frostrow::Velkor
