/*
 * Launches the earned stars one after another and, after a wait that grows with their number,
 * passes the level's coins to ShowCoinsCollected and raises isStarDone. Each landing takes one
 * star off CheckNumberStar and tells the menu. TextData holds back its count until isStarDone is
 * set.
 */
#include "meta/home/star_fly.h"

#include "core/audio/audio_manager.h"
#include "core/data/game_data.h"
#include "core/events/event_dispatcher.h"
#include "engine/scene/tween.h"
#include "meta/home/show_coins_collected.h"
#include "meta/home/ui_menu_controller.h"
#include "play/level/after_level.h"

namespace frostrow {
namespace {

constexpr float kNoStarsDelay = 1;
constexpr float kStarGap = 0.25f;
constexpr float kHandOverDelayPerStar = 0.6f;

constexpr float kGrowSeconds = 0.2f;
constexpr float kHoverSeconds = 1;
constexpr float kFlightSeconds = 0.3f;
constexpr float kShrinkSeconds = 0.4f;
constexpr float kLandedScale = 0.4f;

}  // namespace

Sequence StarFly::AwaitArrival() {
    if (UserLocalData::CheckNumberStar() == 0) {
        co_await Seconds(kNoStarsDelay);
        // With no stars to fly, a win still raises the flag, for those who wait on it.
        if (Static<AfterLevel>().winState) isStarDone = true;
        co_return;
    }
    co_await Until([] { return UserLocalData::CheckShowStarMenu(); });
    // Otherwise the flight is left to StartStar.
    if (GameData::IsTutorialMenu()) co_await Fly();
}

Sequence StarFly::Fly() {
    // Read once, because each landing lowers the stored number while the loop may still run.
    const int stars = UserLocalData::CheckNumberStar();
    for (int star = 0; star < stars; ++star) {
        // Places are reused in turn: with three of them, the fourth star starts at the first
        // again. The list must not be empty.
        StartSequence(FlyStar(starPos.at(static_cast<std::size_t>(star) % starPos.size())->Position()));
        co_await Seconds(kStarGap);
    }
    // Goes by the clock and not by the landings: three stars wait 3 * 0.6 = 1.8 seconds after the
    // last gap.
    co_await Seconds(static_cast<float>(stars) * kHandOverDelayPerStar);

    const int coins = AfterLevel::coinColleted();
    if (coins > 0) ShowCoinsCollected::Instance().Show(RewardKind::Coins, coins, true);
    isStarDone = true;
}

Sequence StarFly::FlyStar(Vec2 start) {
    Object& star = Object::Instantiate(starTemplate, {}, &Owner());
    star.SetPosition(start);
    star.SetScale(0);
    Tween::Scale(star, 1, kGrowSeconds);
    co_await Seconds(kGrowSeconds);

    PlaySound("BonusStar");
    co_await Seconds(kHoverSeconds);

    Tween::Move(star, posionEnd->Position(), kFlightSeconds);
    Tween::Scale(star, kLandedScale, kShrinkSeconds);
    co_await Seconds(kFlightSeconds);

    PlaySound("StarGet");
    // Must precede the two calls below, whose handlers work out the landed stars from this number.
    UserLocalData::CheckNumberStar.Set(std::max(UserLocalData::CheckNumberStar() - 1, 0));
    UIMenuController::Instance().ShowRedDotSpin();
    PostEvent(*this, EventID::UpdateLineStar);
    star.Destroy();
}

}  // namespace frostrow
