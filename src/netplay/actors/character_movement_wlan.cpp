/*
 * Moves the character by a marker: the owner's copy puts movePoint on the next cell, and the body
 * glides after it. Whatever the other device must know goes out as a command, whose matching call
 * then runs the On... handler on the copies. Handlers therefore check whether they run on the
 * owner or the server before they act. The action and canMove decide together what the controls
 * may do, and both are held while ice is worked on, and the action also during death and victory.
 */
#include "netplay/actors/character_movement_wlan.h"

#include "core/data/campaign.h"
#include "core/data/game_data.h"
#include "core/events/event_dispatcher.h"
#include "core/ui/ui_manager.h"
#include "engine/ports/device.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "netplay/level/level_manager_of_level.h"
#include "netplay/session/network_manager_korvel.h"
#include "netplay/session/network_room_player_korvel.h"
#include "play/rules/ice.h"
#include "play/rules/masks.h"
#include "services/facade/sdk.h"

namespace frostrow::WLanKorvel {
namespace {

constexpr float kReviveShieldSeconds = 3;
constexpr float kIceClearingSeconds = 0.1f;

}  // namespace

void CharacterMovementWLan::Awake() {
    steering = {LevelEngine::Networked, SDK::ApiInfor().timeButton, SDK::ApiInfor().timeJoystic};
}

void CharacterMovementWLan::OnEnable() {
    checkAddCamera = true;
    movePoint->SetPosition(Position());

    Listen(*this, EventID::Victory, &Self::Victory);
    ListenAsOwner(EventID::CAIceClickWLan, &Self::CAIce);
    ListenAsOwner(EventID::ReviveWLan, &Self::Revive);
    ListenAsOwner(EventID::ShieldClickWLan, &Self::UseShield);
    ListenAsOwner(EventID::SpeedClickWLan, &Self::UseSpeed);
    ListenAsOwner(EventID::ShieldEndWLan, &Self::BreakingShield);
    ListenAsOwner(EventID::SpeedEndWLan, &Self::TimeUpSpeed);
    Listen(*this, EventID::UpdateData, &Self::FindJoystick);
    Listen(*this, EventID::ReturnRoom, [this](const Event& event) {
        if (IsLocalPlayer()) ReturnRoom(event.Param<bool>());
    });
    ListenAsOwner(EventID::ShowFalse, &Self::ShowFalse);
    PostEvent(*this, EventID::AddPlayer);
}

// An event on a device reaches both characters there, so without this test one button press would
// also steer the other player's copy.
void CharacterMovementWLan::ListenAsOwner(EventID id, void (Self::*handler)()) {
    Listen(*this, id, [this, handler] {
        if (IsLocalPlayer()) (this->*handler)();
    });
}

void CharacterMovementWLan::Start() {
    // A marker that stayed attached would be carried along by the character, which could then
    // never reach it.
    movePoint->Detach();
    startPort = Position();
    FindJoystick();
    WearSkin();
}

void CharacterMovementWLan::WearSkin() {
    if (GameData::CheckPlayMode1Player()) {
        skelectionAnimation->SetSkin(PlayerRules::WornSkin());
    } else if (const auto* roomPlayer =
                   NetworkRoomPlayerKorvel::InSlot(IsLocalPlayer() == IsServer() ? 0 : 1)) {
        skelectionAnimation->SetSkin(std::to_string(roomPlayer->Skin()));
        lineRenderer->ChangeGradients(roomPlayer->Skin());
    }
}

void CharacterMovementWLan::Update() {
    if (!IsLocalPlayer()) return;
    // The exchange makes this run once after each enabling, in the first update of the owner's
    // copy.
    if (std::exchange(checkAddCamera, false)) {
        if (auto* camera = Find<CameraController>()) camera->AddTarget(Owner());
        CmdChangeMovePoint1(Position().x, Position().y);
    }
    Steer();
    // Gliding follows steering, so a step chosen in this frame also begins in it. The return to
    // idle comes last, once the marker is reached.
    if (action != PlayerAction::die) Glide();
    if (action == PlayerAction::move && Position() == movePoint->Position()) action = PlayerAction::idle;
}

void CharacterMovementWLan::Steer() {
    // Keys reach the character through any page, and a paused game must not take them.
    const Controls controls = Time::Scale() > 0 ? Controls::Read(joystick.Get()) : Controls{};
    if (action != PlayerAction::die) Move(controls);
    AnimPlayer();
    // While ice is worked on, canMove is false and the character keeps facing the cell that it
    // asked for.
    if (canMove) direction = Steering::Face(controls, Position(), movePoint->Position(), direction);
}

void CharacterMovementWLan::Move(const Controls& controls) {
    CmdOverSpeedTrail(moveSpeed > PlayerRules::kTrailSpeed);
    // A new step is taken only when the body stands exactly on the marker, which keeps the
    // character on the grid.
    if (!canMove || Position() != movePoint->Position()) return;

    const auto [marker, walks] = steering.Decide(controls, Position(), direction, action, Mask::kSolid);
    movePoint->SetPosition(marker);
    if (walks) action = PlayerAction::move;
    if (controls.iceKey) CAIce();
}

void CharacterMovementWLan::Glide() {
    const Vec2 here = Position();
    const Vec2 target = movePoint->Position();
    // Goes sideways first, then up or down, so it never cuts across a corner. From (1, 1) to (3,
    // 2) it passes (3, 1).
    const Vec2 corner{target.x, here.y};
    SetPosition(MoveTowards(here, here == corner ? target : corner, moveSpeed * Time::Delta()));
}

void CharacterMovementWLan::CAIce() {
    if (!PlayerRules::IsFree(action)) return;
    // Stops further steps and requests until the answer arrives in OnIce, which frees the
    // character again if there is nothing to build or break.
    canMove = false;
    const Vec2 cell = movePoint->Position() + Step(direction);
    CmdIce(direction, cell.x, cell.y);
}

bool CharacterMovementWLan::IsIceRequest(DirectionIce /*way*/, float x, float y) { return IsMazeCell(x, y); }

void CharacterMovementWLan::OnIce(DirectionIce way, float x, float y) {
    const std::optional<PlayerAction> work = PlayerRules::IceActionAt({x, y});
    // The player may have died or won while the request was on its way.
    if (!PlayerRules::IsOutOfPlay(action)) {
        action = work.value_or(action);
        // Only lifts the hold and never sets it, so a copy that was free to move stays so.
        canMove = canMove || !work;
    }
    // Both copies take on the action for its animation, but the server alone changes the ice, so
    // each request changes it once.
    if (!work || !IsServer()) return;

    if (work == PlayerAction::create_Ice) {
        After(PlayerRules::kBuildDelay, [=] { LevelManagerBase::Current().RpcCreateIce(x, y, way); });
    } else {
        After(PlayerRules::kBreakDelay, [=] { LevelManagerBase::Current().RpcDestroyIce(x, y, way); });
    }
}

void CharacterMovementWLan::OnTriggerEnter(Collider& other) {
    if (other.HasTag(Tag::kEnemy) && IsLocalPlayer()) TouchEnemy();
    if (Ice* ice = Ice::Of(&other); ice && canDestroyIceRevieve) ice->Vanish();
}

void CharacterMovementWLan::TouchEnemy() {
    if (PlayerRules::IsOutOfPlay(action)) return;
    // The shield is spent in place of the life, and nothing is sent about a death.
    if (haveShield) return BreakingShield();

    CmdCheckDie1();
    // Switches the collider off on the copies, so the dead character meets no more triggers.
    CmdSetEnabled();
    // A player alone holds the play for it; in company the other plays on.
    if (deathBeat) deathBeat->Play(GameData::CheckPlayMode1Player());
    Death();
    if (GameData::Vibration()) Use<Device>().Vibrate();
}

void CharacterMovementWLan::Revive() {
    if (action != PlayerAction::die) return;
    // A player alone restarts from the starting cell, with body and marker moved together so that
    // it does not glide back. In company the player rises on the spot, where enemies may still
    // stand, and gets a shield for 3 seconds.
    if (GameData::CheckPlayMode1Player()) {
        SetPosition(startPort);
        movePoint->SetPosition(startPort);
    } else {
        UseShieldFor(kReviveShieldSeconds);
    }
    PlayerBaseWlan::Revive();
    // A guest's own commands come back too late for the ice that it stands in.
    collider->SetEnabled(true);
    ClearIceForAMoment();
    CmdCheckDie();
    CmdSetEnabled1();
}

void CharacterMovementWLan::OnDied() {
    isDie = true;
    // The owner's copy has begun it at the touch.
    if (!IsLocalPlayer() && deathBeat) deathBeat->Play(false);
}

void CharacterMovementWLan::OnRevived() {
    isDie = false;
    // The owner opened this moment in Revive; opening it again when the call comes back would
    // lengthen it.
    if (!IsLocalPlayer()) ClearIceForAMoment();
}

void CharacterMovementWLan::ClearIceForAMoment() {
    canDestroyIceRevieve = true;
    After(kIceClearingSeconds, [this] { canDestroyIceRevieve = false; });
}

void CharacterMovementWLan::OnCloseRevive() {
    Log::Debug("review=true");
    checkCloseRevive = true;
    // Two players who give up at the same moment have each missed the other's word.
    const auto gaveUp = [](const Ref<Self>& player) { return player && player->checkCloseRevive; };
    // Only the server judges, so the call goes out once. An empty place in the list counts as a
    // player who has not given up.
    if (IsServer() && std::ranges::all_of(LevelManagerBase::Current().playerList, gaveUp)) RpcShowFalse();
}

void CharacterMovementWLan::OnShowFalse() { UIManager::Instance().ShowPage("False"); }

void CharacterMovementWLan::ReturnRoom(bool checkVictoryLevel) {
    std::string name = Scenes::Active().name;
    const ModePlay mode = ModeOfScene(name);
    // Winning level 4 chooses level 5, and winning the last level chooses it again. Other modes
    // keep their scene.
    if (mode == ModePlay::LevelMap && checkVictoryLevel) {
        name = LevelSceneName(std::min(LevelScene::Number() + 1, kLastLevel));
    }
    // The choice must go out before the return, because the server leaves for the room as soon as
    // it handles the latter.
    CmdChangeNameLevelAndMode(name, static_cast<int>(mode));
    CmdReturnRoom();
}

bool CharacterMovementWLan::IsRoomChoice(const std::string& nameLevel, int mode) {
    // The mode is worked out from the scene name and must match the number sent, so a peer cannot
    // pair a level with a foreign mode.
    const ModePlay sceneMode = ModeOfScene(nameLevel);
    return sceneMode != ModePlay::NoMode && static_cast<int>(sceneMode) == mode &&
           Scenes::Find(nameLevel)->name == nameLevel;
}

void CharacterMovementWLan::OnChangeNameLevelAndMode(const std::string& nameLevel, int mode) {
    NetworkManagerKorvel::Instance().nameMap = nameLevel;
    NetworkManagerKorvel::Instance().modePlay = static_cast<ModePlay>(mode);
}

void CharacterMovementWLan::OnReturnRoom() {
    if (IsServer()) LevelManagerBase::Current().LeaveForRoom();
}

void CharacterMovementWLan::OnChangePoint(float x, float y) {
    // The owner has moved its marker itself, and an older point coming back would pull it off its
    // way.
    if (!IsLocalPlayer()) OnChangePoint1(x, y);
}

void CharacterMovementWLan::OnTriggerStar(int id) {
    // Scenes without this level manager yield null and ignore the star.
    if (auto* level = SceneInstance<LevelManagerOfLevel>::Existing()) level->GetStar(id);
}

}  // namespace frostrow::WLanKorvel
