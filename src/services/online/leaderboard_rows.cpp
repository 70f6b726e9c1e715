/*
 * Builds leaderboard rows from a ranking and fills each in two steps. Position and score come
 * straight from the ranking entry, while name and picture are requested from the account manager
 * and arrive through callbacks. LeaderboardList clears its children before it creates new rows, so
 * a ranking replaces the one shown before.
 */
#include "services/online/leaderboard_rows.h"

#include "core/ui/formats.h"
#include "core/utility.h"
#include "services/facade/sdk.h"
#include "services/online/account_manager.h"

namespace frostrow {

void LeaderboardRow::SetUserPosition(std::int64_t position) {
    const std::array medals{&golden, &silver, &bronze};
    // Position 1 takes medals[0] and position 3 takes medals[2]; 4, and also 0, falls outside and
    // shows as a number.
    const bool placed = position >= 1 && position <= std::ssize(medals);
    userPositionBox->Owner().SetActive(placed);
    userPositionText->Owner().SetActive(!placed);
    if (placed) userPositionBox->picture = *medals[position - 1];
    userPositionText->SetText(std::to_string(position));
}

void LeaderboardRow::SetUserScore(int score) { userScoreText->SetText(ToKMB(static_cast<float>(score))); }

void LeaderboardRow::SetUserName(const std::string& name) {
    if (!name.empty()) userNameText->SetText(ShortenName(name, LongestName()));
}

void LeaderboardRow::SetUserPictureSprite(const std::string& picture) {
    if (!picture.empty() && userPictureImage) userPictureImage->picture = picture;
}

void LeaderboardRow::SetStanding(const RankedPlayer& entry) {
    // The entry counts from 0, so the leader's 0 becomes 1. Widening before the addition keeps the
    // largest int from overflowing.
    SetUserPosition(std::int64_t{entry.position} + 1);
    SetUserScore(entry.statValue);
}

void LeaderboardRow::FetchProfile(const std::string& userId, int pictureSize) {
    auto& account = FacebookAndPlayFabManager::Instance();
    account.GetFacebookUserName(userId, Bind([this](const std::string& name) { SetUserName(name); }));
    account.GetFacebookUserPicture(
        userId, pictureSize, Bind([this](const std::string& picture) { SetUserPictureSprite(picture); }));
}

int LeaderboardEntry::LongestName() const { return SDK::ApiInfor().nameLength; }

void LeaderboardList::Clear() {
    emptyNote->SetActive(false);
    for (Object* row : Owner().Children()) {
        row->SetActive(false);
        row->Destroy();
    }
}

void LeaderboardList::Show(const Ranking& ranking, int pictureSize) {
    Clear();
    emptyNote->SetActive(ranking.empty());
    // Two entries still give 5 * 127 = 635, and eight give 1016.
    Owner().size.y = kRowPitch * static_cast<float>(std::max<std::size_t>(ranking.size(), kRowsInView));
    // Rows sit at -63.5, -190.5 and so on: half a pitch below the top, then one pitch apart.
    float y = -kRowPitch / 2;
    for (const RankedPlayer& entry : ranking) {
        LeaderboardRow& row = *Object::Instantiate(entryTemplate, {0, y}, &Owner()).Get<LeaderboardRow>();
        row.SetStanding(entry);
        // displayName serves as the social service's user id here, not as the text to show.
        row.FetchProfile(entry.displayName, pictureSize);
        y -= kRowPitch;
    }
}

}  // namespace frostrow
