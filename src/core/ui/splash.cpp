#include "core/ui/splash.h"

#include "core/data/game_data.h"
#include "engine/scene/scenes.h"
#include "engine/scene/tween.h"

namespace frostrow {
namespace {

void Route() {
    const bool returning = GameData::IsLoggedOnPlayFab() == 1 || GameData::IsTutorial();
    Scenes::Load(returning ? "Menu" : "Login");
}

}  // namespace

void Splash::Start() {
    sliderBar->SetPosition(startPos->Position());
    Tween::MoveX(*sliderBar, endPos->Position().x, time).OnComplete(*this, Route);

    // A win that was quit before it was left has stars that nothing counted.
    if (!UserLocalData::FlyingStarsCounted())
        UserLocalData::NumberStarToSpin.Add(UserLocalData::CheckNumberStar());
    UserLocalData::FlyingStarsCounted.Set(false);
    UserLocalData::CheckNumberStar.Set(0);
}

}  // namespace frostrow
