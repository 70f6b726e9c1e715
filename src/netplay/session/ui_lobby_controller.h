#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "engine/render/image.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "netplay/session/mode_play.h"
#include "services/analytics/orvo_analytic.h"

namespace frostrow::WLanKorvel {

// Stands in a slot of the lobby that no card fills.
class PlayerSlot final : public Component {
public:
    void SetPlayerInRoom() { Owner().SetActive(false); }
    void SetClinetExitRoom() { Owner().SetActive(true); }

    void Start() override { SetClinetExitRoom(); }
};

// One player's card in the lobby: the skin, and the marks of the host and of being ready.
class SlotRoom final : public Component {
public:
    void changeUI(int indexSkin, bool isLocalPlayer, bool isServer, int slot, bool hasAuthority);
    // Takes the host's slot or the guest's, whichever is this player's as this device sees it.
    void SetItemRoom(bool isServer, int slot, bool hasAuthority);

    // One per skin.
    std::vector<Ref<Object>> listSkin;
    Ref<Object> checkServer;
    Ref<Object> checkReadly;
    // The player's slot: 0 for the host.
    int index = 0;
};

// A versus map in the lobby's chooser.
class MapInfo final : public Component {
public:
    void OnClickMap();

    void Start() override;

    std::string mapName;
    Ref<Label> mapNameTMP;
    // The scene's name.
    std::string buidIndex;
};

// The lobby of the room scene. The host picks the mode and the level or map and starts; the guest marks
// ready; both can leave. What the host picks reaches the guest through the host's room player.
class UILobbyController final : public SceneSingleton<UILobbyController> {
public:
    // The build path of the scene with that name, or empty.
    static std::string GetIndexByName(const std::string& name);

    void StartGame();
    void ReadyGame();
    // 1 for a secret map, any other mode a level map; -1 changes nothing.
    void ChangeMode(int mode);
    void ChangeMapOrLevel();
    void OnClickChangeMap();
    void OnClickChangeLevel();
    // The host's choice of a scene, by its name, and the label that both lobbies show for it.
    void ChangeNameScene(const std::string& nameReal, const std::string& name);

    // The guest has gone.
    void ExitRoom();
    // For this device's own card.
    void ShowButton(bool checkIsServer);
    void ViewModePlay(ModePlay mode, bool isServer);
    void RpcChangeNameMap(const std::string& name) { ChangeNameMap(name); }
    void ChangeNameMap(const std::string& name);
    void EditModePlayer(int mode) { modePlay = mode == 1 ? ModePlay::SecretMap : ModePlay::LevelMap; }
    void ChangeUIClientExitRoom();
    void ChangeModeClient(ModePlay mode);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    Ref<PlayerSlot> slotServer;
    Ref<PlayerSlot> slotClient;
    Ref<Object> parentSlotItemRoom;
    Ref<Image> imgSelectMode;
    Ref<Label> nameMap;
    Ref<Button> btnChange;
    Ref<Label> IDRoom;
    Ref<Object> selectModeTxt;
    Ref<Object> changeMap;
    Ref<Object> changeLevel;
    Ref<Object> selectModePanel;
    Ref<Object> warningPanel;
    // Secret map, level map.
    std::array<std::string, 2> imgMode;
    Ref<Button> btnStartGame;
    Ref<Button> btnLeave;
    Ref<Button> btnRealdy;
    Ref<Button> btnSelectMode;
    Details details;
    ModePlay modePlay = ModePlay::NoMode;

private:
    // True when the scene to start belongs to the chosen mode.
    bool HasChoice() const;
    void SetChangeButton(ModePlay mode);
    void LeaveAsHost();
    void LeaveAsGuest();
    Sequence DisabelBtnPlay();
};

}  // namespace frostrow::WLanKorvel
