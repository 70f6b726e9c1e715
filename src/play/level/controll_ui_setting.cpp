/*
 * Picks one of the two direction controls at the start, and turns clicks on the item buttons into
 * events. The clicks change no power-up flag themselves.
 */
#include "play/level/controll_ui_setting.h"

#include "core/data/game_data.h"
#include "core/events/event_dispatcher.h"
#include "play/level/level_manager.h"
#include "play/tutorial/tutorial.h"

namespace frostrow {

void ControllUISetting::Start() {
    const bool usesButtons = GameData::ButtonControlValue() != 0;
    button->SetActive(usesButtons);
    joystic->SetActive(!usesButtons);
}

void ControllUISetting::AClick() {
    if (!isTutorial || !canClick) return;
    Tutorial::Instance().TutorialCreateIce();
    PostEvent(*this, EventID::CAIceClick);
}

void ControllUISetting::SheildCLickTutorial() {
    // While the level's flag says that a shield is up, the click is dropped and posts nothing.
    if (!LevelManager::Instance().playerHaveShield) PostEvent(*this, EventID::ShieldClick);
}

void ControllUISetting::SpeedClickTutorial() {
    if (!LevelManager::Instance().playerhaveSpeed) PostEvent(*this, EventID::SpeedClick);
}

}  // namespace frostrow
