/*
 * Shows the claim button that suits the prize at once, and its "no thanks" counterpart three
 * seconds later.
 */
#include "meta/rewards/best_reward_open.h"

namespace frostrow {

void BestRewardOpen::OnEnable() {
    constexpr float kNoThanksDelay = 3;

    btnClaim->SetActive(isSkin);
    btnX2Claim->SetActive(!isSkin);
    btnNothanks->SetActive(false);
    btnNothanksSkin->SetActive(false);
    After(kNoThanksDelay, [this] { (isSkin ? btnNothanksSkin : btnNothanks)->SetActive(true); });
}

}  // namespace frostrow
