#pragma once

#include "engine/render/image.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "meta/achievements/achievement.h"

// The two components that the unlock popup and every row of the achievements page carry.
namespace frostrow::Merita {

class AchievementDataObject final : public Component {
public:
    // Shows the title, the icon and the reward.
    void Describe(const ProgressAchievement& achievement);
    void UpdateLineProcess(int number, int total);
    void SetColect(bool claimable);

    Ref<Label> header;
    Ref<Image> icon;
    Ref<Label> rewardText;
    Ref<Image> processBarFill;
    Ref<Label> processbarText;
    // The popup's coin and amount, which show only for a reward of some coins, and the box of its title and
    // bar, which takes the room that they leave at its right, `rewardRoom`, when they do not show.
    Ref<Object> coins;
    Ref<Object> words;
    float rewardRoom = 0;

    // Only rows have the rest. The backgrounds and the right ends, while it cannot be claimed and while it
    // can.
    Ref<Object> BG1;
    Ref<Object> BG2;
    Ref<Object> notClaim;
    Ref<Object> claim;
    Ref<Label> rewardText2;
    Ref<Button> reward;
    Ref<Button> x2Reward;
};

class AchievementElement final : public Component {
public:
    // Fades in, stays for a while, fades out and is destroyed. It does so once, on unscaled time.
    void Fade();
    void DestroyGameObjc() { Owner().Destroy(); }

    void Start() override;

    int achievementID = 0;
    bool playAnimationInStart = false;

private:
    Sequence PlayFade();

    SequenceHandle fading;
};

// Stands the active children of its object under each other, from the top of its box, or, growing up, on top
// of each other from its bottom, the first child lowest.
class RowLayout final : public Component {
public:
    enum class Growth { kDown, kUp };

    explicit RowLayout(float spacing, Growth growth = Growth::kDown) : spacing(spacing), growth(growth) {}

    void Arrange();

    // The room that its active children take, with the spacing between and around them.
    Vec2 Extent() const;

    void LateUpdate() override { Arrange(); }

private:
    float spacing;
    Growth growth;
};

}  // namespace frostrow::Merita
