/*
 * Each display copies the state of the level when it is enabled or told to, and none follows it by
 * itself. The victory panel can also write back: a watched video fills in the missing stars.
 */
#include "play/level/level_widgets.h"

#include "core/data/game_data.h"
#include "core/events/event_dispatcher.h"
#include "engine/scene/tween.h"
#include "play/actors/fruit_manager.h"
#include "play/level/level_manager.h"
#include "play/level/level_scene.h"
#include "services/facade/rewarded_offer.h"

namespace frostrow {
namespace {

constexpr Vec2 kMarkerOffset{0, 3.3f};
constexpr float kLostStarAlpha = 0.5f;
constexpr float kStarFadeSeconds = 1;
constexpr StarRecord kAllStars{{true, true, true}};

}  // namespace

void UIFruit::OnEnable() { Listen(*this, EventID::NextFruit, &UIFruit::MarkWave); }

void UIFruit::MarkWave() {
    // The parent comes first, because the offset is relative to the new icon. An index beyond the
    // icons makes `at` throw.
    checkFruit->SetParent(listFruitUI.at(Tundrel::FruitManager::Instance().valueFruit).Get());
    checkFruit->SetLocalPosition(kMarkerOffset);
}

void StartVictory::OnEnable() {
    for (std::size_t i = 0; i < stars.size(); ++i)
        stars[i]->SetActive(LevelManager::Instance().stars.stars[i]);
}

void VictoryPanel::OnEnable() {
    const LevelManager& level = LevelManager::Instance();
    nameLevel->SetTerm("LEVEL", " " + LevelScene::NumberText());
    score->SetNumber(level.scorelevel);
    numberCoin->SetNumber(level.cointColect);
    // A level that lacks a star keeps the offer. With all three the offer goes, and the continue
    // button moves to the middle at its own height.
    if (level.stars != kAllStars) return fullStart->SetInteractable(true);
    fullStart->Owner().SetActive(false);
    continueBtn->Owner().SetLocalPosition({0, continueBtn->Owner().LocalPosition().y});
}

void VictoryPanel::GetFullStar() {
    WatchVideo(*this, [this] {
        // The level, the stored record and the star count are all brought to three, so that they
        // agree.
        LevelManager::Instance().stars = kAllStars;
        GameData::SetStarLevel(Scenes::Active().name, kAllStars);
        UserLocalData::CheckNumberStar.Set(kAllStars.Count());
        showStars->GetFullStar();
        // The reward is given once; this stops a second video for the same stars.
        fullStart->SetInteractable(false);
    });
}

void StarLevel::FadeStar() {
    // From 2, the first call leaves 1 and fades the star at index 2. The third call leaves -1 and
    // fades the whole row.
    --totalStar;
    for (int i = 0; i < std::ssize(stars); ++i) {
        if (i > totalStar) {
            Tween::Fade(stars[i]->Owner(), kLostStarAlpha, kStarFadeSeconds);
        } else {
            stars[i]->color = {};
        }
    }
}

}  // namespace frostrow
