#pragma once

#include "core/singleton.h"
#include "meta/skins/select_skin_ui.h"
#include "meta/skins/skin_preview.h"
#include "services/analytics/orvo_analytic.h"

namespace frostrow {

// The skin carousel of the home screen. Its start ends a trial, which therefore lasts for the levels
// that are played from one visit.
class HomeShowSkin final : public SceneSingleton<HomeShowSkin> {
public:
    Ref<SkinPreview> preview;
    Ref<Object> tryAdsBtn;
    Ref<Object> selectBtn;
    // Where Buy leads.
    Ref<SelectSkinUI> skinPage;

    void NextSkin() { Turn(1); }
    void PreSkin() { Turn(-1); }
    void SelectSkin();
    void TrySkinAds();
    // Opens the skin page at the skin shown.
    void BuySkin();
    void Click() { preview->Celebrate(); }

    void OnEnable() override;
    void Start() override;

private:
    void Turn(int steps);
    void ShowWorn();
    void Show(int skin);
    void ShowButton();

    Details details;
    int curentSkin = 0;
};

}  // namespace frostrow
