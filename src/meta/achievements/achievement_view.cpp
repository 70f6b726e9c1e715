/*
 * Puts an achievement's data into the widgets of a popup or a page row, fades a popup in and out,
 * and stacks rows in a box. Describe sets what stays the same, and its callers add the bar and,
 * for rows, SetColect. Popups and rows bind different fields, so Describe tests the ones that may
 * be absent. RowLayout works from sizes and active flags alone.
 */
#include "meta/achievements/achievement_view.h"

#include <algorithm>
#include <utility>

#include "engine/scene/tween.h"

namespace frostrow::Merita {
namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr float kShownSeconds = 2.5f;

}  // namespace

void AchievementDataObject::Describe(const ProgressAchievement& achievement) {
    header->SetTerm(achievement.GetHeader());
    header->SetParameter("COUNT", std::to_string(achievement.MAX_PROGRESS_VALUE));
    icon->picture = achievement.GetUnlockedIcon();
    rewardText->SetNumber(achievement.GetCoin());
    if (rewardText2) rewardText2->SetNumber(achievement.GetCoin());
    if (!coins) return;
    const bool pays = achievement.GetCoin() > 0;
    coins->SetActive(pays);
    if (words && !pays) {
        // The exchange zeroes the room, so describing the view again widens nothing. With a room
        // of 40 the box grows by 40 and its centre moves right by 20, which keeps its left edge in
        // place.
        const float room = std::exchange(rewardRoom, 0.0f);
        words->size.x += room;
        words->SetLocalPosition(words->LocalPosition() + Vec2{room / 2, 0});
    }
}

void AchievementDataObject::UpdateLineProcess(int number, int total) {
    processBarFill->fill = std::clamp(static_cast<float>(number) / static_cast<float>(total), 0.0f, 1.0f);
}

void AchievementDataObject::SetColect(bool claimable) {
    BG1->SetActive(!claimable);
    notClaim->SetActive(!claimable);
    BG2->SetActive(claimable);
    claim->SetActive(claimable);
}

void AchievementElement::Start() {
    if (playAnimationInStart) Fade();
}

void AchievementElement::Fade() {
    // Both Start and an observer may ask for the fade; a call during a running one changes
    // nothing.
    if (!fading.IsRunning()) fading = StartSequence(PlayFade());
}

Sequence AchievementElement::PlayFade() {
    Owner().alpha = 0;
    Tween::Fade(Owner(), 1, kFadeSeconds).Unscaled();
    // The wait begins together with the fade in, so it covers that 0.3 s and then 2.5 s at full
    // alpha. The object goes after 3.1 s in all.
    co_await UnscaledSeconds(kFadeSeconds + kShownSeconds);
    Tween::Fade(Owner(), 0, kFadeSeconds).Unscaled();
    co_await UnscaledSeconds(kFadeSeconds);
    DestroyGameObjc();
}

void RowLayout::Arrange() {
    const float direction = growth == Growth::kDown ? -1.f : 1.f;
    // Growing down in a box 300 high with a spacing of 10, the edge starts at 140. A row 100 high
    // gets its centre at 90, and the next edge is 30.
    float edge = -direction * (Owner().Size().y / 2 - spacing);
    for (const auto& row : Owner().ChildList()) {
        if (!row->IsActive()) continue;
        row->SetLocalPosition({0, edge + direction * row->Size().y / 2});
        edge += direction * (row->Size().y + spacing);
    }
}

Vec2 RowLayout::Extent() const {
    // The first spacing is the one before the first row, as each row adds its own after it: two
    // rows of 100 with a spacing of 10 take 230.
    Vec2 extent{0, spacing};
    for (const auto& row : Owner().ChildList()) {
        if (!row->IsActive()) continue;
        extent.x = std::max(extent.x, row->Size().x);
        extent.y += row->Size().y + spacing;
    }
    return extent;
}

}  // namespace frostrow::Merita
