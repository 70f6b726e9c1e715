#pragma once

#include <vector>

#include "core/singleton.h"
#include "engine/ui/button.h"
#include "services/analytics/orvo_analytic.h"

namespace frostrow {

// The chest room that follows a solo victory. When the keys run out it offers more for a video, once.
class BestRewardUI final : public SceneSingleton<BestRewardUI> {
public:
    std::vector<Ref<Object>> key;
    Ref<Object> keyFrame;
    Ref<Button> getKeyBtn;
    // The room's greeting.
    Ref<Object> bestPanel;

    // Lights one icon for each key that is left.
    void CollectKey();
    void ShowButton();

    void GetKey();
    void NoThankClick();
    void ReceiveClick() { bestPanel->SetActive(false); }

    void Start() override;

private:
    void OfferKeys(bool offered);

    Details details;
    bool keysWereOffered = false;
};

}  // namespace frostrow
