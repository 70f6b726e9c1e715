#pragma once

#include <string>

#include "core/events/event_id.h"
#include "engine/ui/joystick.h"
#include "netplay/actors/player_base_wlan.h"
#include "netplay/level/level_manager_base.h"
#include "play/level/control_effects.h"
#include "play/rules/steering.h"

namespace frostrow::WLanKorvel {

// The networked character. Its owning copy reads the controls, steps from cell to cell, asks for ice, dies
// and comes back; a NetworkTransform places the other copy.
class CharacterMovementWLan final : public PlayerBaseWlan {
    static constexpr std::string_view kClass = "WLanKorvel.CharacterMovementWLan";
    using Self = CharacterMovementWLan;

public:
    // Asks to build or break ice in the cell ahead.
    void CAIce();
    void Revive() override;
    // Takes both devices to the room, with this level chosen, or after a victory the next.
    void ReturnRoom(bool checkVictoryLevel);
    // Tells every device that this dead player turns its revive down.
    void CloseRevive() { CmdCloseRevive(); }

    Ref<LineRendererModify> lineRenderer;

    // Every copy knows these two.
    bool isDie = false;
    bool checkCloseRevive = false;

private:
    static bool IsIceRequest(DirectionIce way, float x, float y);
    static bool IsRoomChoice(const std::string& nameLevel, int mode);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    void ListenAsOwner(EventID id, void (Self::*handler)());
    void FindJoystick() { joystick = Find<Joystick>(); }
    void WearSkin();
    void Steer();
    void Move(const Controls& controls);
    void Glide();
    void TouchEnemy();
    void ClearIceForAMoment();
    void ShowFalse() { CmdShowFalse(); }

    void OnChangePoint1(float x, float y) { movePoint->SetPosition({x, y}); }
    void OnChangePoint(float x, float y);
    void OnOverSpeedTrail(bool check) { skelectionAnimation->ghostTrail = check; }
    void OnIce(DirectionIce way, float x, float y);
    void OnDied();
    void OnRevived();
    void OnUntouchable() { collider->SetEnabled(false); }
    void OnTouchable() { collider->SetEnabled(action != PlayerAction::win); }
    void OnCloseRevive();
    static void OnChangeNameLevelAndMode(const std::string& nameLevel, int mode);
    static void OnReturnRoom();
    static void OnShowFalse();
    static void OnTriggerStar(int id);

    Rpc<float, float> RpcChangePoint1{this, kClass, "RpcChangePoint1", &Self::OnChangePoint1, IsMazeCell};
    Rpc<float, float> RpcChangePoint{this, kClass, "RpcChangePoint", &Self::OnChangePoint, IsMazeCell};
    Rpc<bool> RpcOverSpeedTrail{this, kClass, "RpcOverSpeedTrail", &Self::OnOverSpeedTrail};
    Rpc<DirectionIce, float, float> RpcIce{this, kClass, "RpcIce", &Self::OnIce, IsIceRequest};
    Rpc<> RpcCheckIsDie1{this, kClass, "RpcCheckIsDie1", &Self::OnDied};
    Rpc<> RpcCheckIsDie{this, kClass, "RpcCheckIsDie", &Self::OnRevived};
    Rpc<> RpcSetEnabled{this, kClass, "RpcSetEnabled", &Self::OnUntouchable};
    Rpc<> RpcSetEnabled1{this, kClass, "RpcSetEnabled1", &Self::OnTouchable};
    Rpc<> RpcCloseRevive{this, kClass, "RpcCloseRevive", &Self::OnCloseRevive};
    Rpc<std::string, int> RpcChangeNameLevelAndMode{this, kClass, "RpcChangeNameLevelAndMode",
                                                    OnChangeNameLevelAndMode, IsRoomChoice};
    Rpc<> RpcReturnRoom{this, kClass, "RpcReturnRoom", OnReturnRoom};
    Rpc<> RpcShowFalse{this, kClass, "RpcShowFalse", OnShowFalse};
    Rpc<int> RpcTriggerStar{this, kClass, "RpcTriggerStar", OnTriggerStar, IsStarId};

    Cmd<float, float> CmdChangeMovePoint1{this, kClass, "CmdChangeMovePoint1", RpcChangePoint1};
    Cmd<bool> CmdOverSpeedTrail{this, kClass, "CmdOverSpeedTrail", RpcOverSpeedTrail};
    Cmd<DirectionIce, float, float> CmdIce{this, kClass, "CmdIce", RpcIce};
    Cmd<> CmdCheckDie1{this, kClass, "CmdCheckDie1", RpcCheckIsDie1};
    Cmd<> CmdCheckDie{this, kClass, "CmdCheckDie", RpcCheckIsDie};
    Cmd<> CmdSetEnabled{this, kClass, "CmdSetEnabled", RpcSetEnabled};
    Cmd<> CmdSetEnabled1{this, kClass, "CmdSetEnabled1", RpcSetEnabled1};
    Cmd<> CmdCloseRevive{this, kClass, "CmdCloseRevive", RpcCloseRevive};
    Cmd<std::string, int> CmdChangeNameLevelAndMode{this, kClass, "CmdChangeNameLevelAndMode",
                                                    RpcChangeNameLevelAndMode};
    Cmd<> CmdReturnRoom{this, kClass, "CmdReturnRoom", RpcReturnRoom};
    Cmd<> CmdShowFalse{this, kClass, "CmdShowFalse", RpcShowFalse};
    Cmd<int> CmdTriggerStar{this, kClass, "CmdTriggerStar", RpcTriggerStar};

    Steering steering;
    // Empty while the pad shows buttons.
    Ref<Joystick> joystick;
    Vec2 startPort;
    // The owner has yet to get the camera's attention and announce its start.
    bool checkAddCamera = true;
    // Just after a revive, ice that the character touches is removed.
    bool canDestroyIceRevieve = false;
};

}  // namespace frostrow::WLanKorvel
