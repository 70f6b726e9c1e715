#pragma once

#include <string>

#include "engine/ports/backend.h"
#include "engine/render/image.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"

namespace frostrow {

// One player's line of a leaderboard.
class LeaderboardRow : public Component {
public:
    Ref<Image> userPictureImage;
    Ref<Image> userPositionBox;
    Ref<Label> userPositionText;
    Ref<Label> userNameText;
    Ref<Label> userScoreText;
    // The pictures of the medals.
    std::string golden;
    std::string silver;
    std::string bronze;

    // Counted from 1. The first three get a medal in place of the number.
    void SetUserPosition(std::int64_t position);
    void SetUserScore(int score);
    // These two ignore an empty text.
    void SetUserName(const std::string& name);
    void SetUserPictureSprite(const std::string& picture);

    // The entry's position and score.
    void SetStanding(const RankedPlayer& entry);
    // Asks the social service for that user's name and picture, and shows them if the row still exists.
    void FetchProfile(const std::string& userId, int pictureSize);

private:
    virtual int LongestName() const = 0;
};

// The row of LeaderboardManager.
class LeadboarDataItem final : public LeaderboardRow {
    int LongestName() const override { return 25; }
};

// The row of FbLeaderboardMgr.
class LeaderboardEntry final : public LeaderboardRow {
    int LongestName() const override;
};

// The rows of a leaderboard, stacked from the top of its object, whose box grows to hold them.
class LeaderboardList final : public Component {
public:
    static constexpr float kRowPitch = 127;
    static constexpr int kRowsInView = 5;

    // Furnishes an object with a LeaderboardRow.
    Template entryTemplate;
    // Shown for a ranking without entries.
    Ref<Object> emptyNote;

    void Clear();
    // In place of the rows that it has.
    void Show(const Ranking& ranking, int pictureSize);
};

}  // namespace frostrow
