#pragma once

#include <string>
#include <vector>

#include "core/singleton.h"
#include "engine/anim/rig.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace frostrow::WLanKorvel {

class PlayerScore;

// The score bar of a versus map: the host on the left, the guest on the right.
class WLanPlayManager final : public SceneSingleton<WLanPlayManager> {
public:
    // Shorter names than these show whole, the rest are cut and end in "...".
    static std::string ShortName(const std::string& name, std::size_t longest);

    void SetDefaultPlayer1(const std::string& _name, int _indexSkin);
    void SetDefaultPlayer2(const std::string& _name, int _indexSkin);
    void SetScorePlayer1(int _number);
    void SetScorePlayer2(int _number);

    Ref<Label> namePlayer1;
    Ref<Label> namePlayer2;
    // Their texts take the score as {VALUE}.
    Ref<Label> scorePlayer1;
    Ref<Label> scorePlayer2;
    Ref<Rig> avatarPlayer1;
    Ref<Rig> avatarPlayer2;
    std::size_t numberNamePlayerSub = 14;

private:
    void SetDefaultPlayer(Label& name, Label& score, Rig& avatar, const std::string& _name,
                          int _indexSkin) const;
};

// The revive page of every networked level. It counts down five seconds and then revives for nothing,
// unless the page closes, the player gives up or a revive comes first.
class RevivePanelWLan final : public Component {
public:
    // Ends the count without a revive.
    void StopCount() { checkPanel = false; }

    Ref<Label> coibReveive;
    Ref<Label> timeLineText;
    Ref<Button> btnRevive;
    int timeLine = 0;
    bool checkPanel = false;

private:
    void OnEnable() override;
    void OnDisable() override { StopCount(); }
    Sequence SetTimeLine();
};

// The result of a versus game: both names and scores, and who won, as this device's player sees it.
class VictoryPanelWLan final : public SceneSingleton<VictoryPanelWLan> {
public:
    // Shows only the figure of that skin, or of skin 0 where there is none, playing the pose of
    // "win", "cry" or "equal".
    static void SetSkinPlayer(const std::vector<Ref<Rig>>& listSkinPlayer, int indexSkin,
                              const std::string& win);

    void SetData();
    // "win" when the host has more, "cry" when the guest has, else "equal".
    void SetTitleWinLost(const std::string& checkWinPlayer1);

    Ref<Label> titleVictory;
    Ref<Label> namePlayer1;
    Ref<Label> namePlay2;
    Ref<Label> scorePlayer1;
    Ref<Label> scorePlayer2;
    Ref<Button> btnGoHome;
    Ref<Button> btnGoRoom;
    Ref<Object> light1;
    Ref<Object> light2;
    std::vector<Ref<Rig>> listSkinPlayer1;
    std::vector<Ref<Rig>> listSkinPlayer2;
    Ref<PlayerScore> player1;
    Ref<PlayerScore> player2;

private:
    void OnEnable() override { SetData(); }
};

}  // namespace frostrow::WLanKorvel
