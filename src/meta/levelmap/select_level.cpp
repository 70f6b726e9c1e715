/*
 * Draws the numbered level buttons and passes a press on. Offline, ButtonClick opens the popup,
 * fills it through SelectPanel::LevelClick and prepares the solo game; online, it only emits the
 * choice and closes the list.
 */
#include "meta/levelmap/select_level.h"

#include "core/audio/audio_manager.h"
#include "core/data/campaign.h"
#include "core/data/game_data.h"
#include "meta/levelmap/play_level_now.h"
#include "meta/levelmap/select_panel.h"
#include "services/facade/sdk.h"

namespace frostrow {

void SelectLevel::OnEnable() {
    // With level 5 unlocked, buttons 1 to 5 can be pressed and 6 is locked.
    const bool locked = GameData::LevelUnlock() < levelIndex;
    levelTxt->SetNumber(levelIndex);
    lockObj->SetActive(locked);
    Owner().Get<Button>()->SetInteractable(!locked);

    const int stars = GameData::GetStarLevel(LevelSceneName(levelIndex)).Count();
    medal->Owner().SetActive(stars > 0);
    // One star takes medals[0] and three take medals[2]; no stars would give index -1, hence the
    // check.
    if (stars > 0) medal->picture = medals.at(static_cast<std::size_t>(stars - 1));
    refreshed.Emit();
}

void SelectLevel::ButtonClick() {
    PlaySound("button");
    SDK::Instance().HideBanner();
    if (typeMode == TypeMode::online) return OnClickOnlineLevel();

    levelSelectPanel->SetActive(true);
    levelSelectPanel->Get<SelectPanel>()->LevelClick(levelIndex);
    // SelectPanel::PlayClick only launches, so the level's name and mode must be set here.
    PrepareSoloLevel(levelIndex);
}

void SelectLevel::OnClickOnlineLevel() {
    chosen.Emit(LevelSceneName(levelIndex), "Level " + std::to_string(levelIndex));
    levelSelectPanel->SetActive(false);
}

void AutoScrollSelec::OnEnable() {
    // An unlocked level past the last button stays on that button, and 0 counts as level 1.
    const int level = std::clamp(GameData::LevelUnlock(), 1, static_cast<int>(levels.size()));
    const Object& button = *levels.at(static_cast<std::size_t>(level - 1));
    marker->SetLocalPosition(button.LocalPosition());
    panelSelect->ScrollTo(button);
}

}  // namespace frostrow
