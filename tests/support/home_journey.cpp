#include "support/home_journey.h"

#include "core/data/game_data.h"
#include "engine/scene/scenes.h"
#include "play/level/after_level.h"

namespace frostrow {

HomeJourney::HomeJourney() {
    GameData::IsTutorial.Set(true);
    GameData::IsTutorialMenu.Set(true);
    GameData::FirstPlayLevel.Set(true);
}

void HomeJourney::OpenHome() {
    WaitForScene("Menu");
    Step(1);
}

void HomeJourney::LeaveHome() {
    Scenes::Load("Login");
    WaitForScene("Login");
}

void HomeJourney::ArriveAfterWin(int unlocked, int stars, int coins) {
    LeaveHome();
    GameData::LevelUnlock.Set(unlocked);
    UserLocalData::NumberStarToSpin.Add(stars);
    UserLocalData::CheckNumberStar.Set(stars);
    AfterLevel::coinColleted.Add(coins);
    Static<AfterLevel>().levelWon = unlocked - 1;
    Arrive(true);
}

void HomeJourney::ArriveAfterLoss(int unlocked) {
    LeaveHome();
    GameData::LevelUnlock.Set(unlocked);
    Arrive(false);
}

void HomeJourney::Arrive(bool won) {
    Static<AfterLevel>().isFirstPlay = false;
    Static<AfterLevel>().winState = won;
    Scenes::Load("Menu");
    WaitForScene("Menu");
}

void HomeJourney::TapForVideo(std::string_view name) {
    constexpr double kLongestVideo = 3.5;
    Tap(name);
    Step(kLongestVideo);
}

void HomeJourney::SetDate(std::string_view date) {
    drive.Selected().GetDevice().time = ParseDate(date).value();
}

}  // namespace frostrow
