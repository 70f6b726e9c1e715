#pragma once

#include "core/data/star_record.h"
#include "core/singleton.h"
#include "play/rules/ice_rows.h"

namespace frostrow {

// The authority of a local level: it opens it, keeps its score, runs its ice rows and closes it.
class LevelManager final : public SceneSingleton<LevelManager> {
public:
    // Adds the time bonus.
    void addScore(int scoreFruit);
    // Both read the row's first cell from the marker at once.
    void CreateIce(const Object& iceCheck, DirectionIce directionIce);
    void DestroyIce(const Object& checkIce, DirectionIce directionIce);

    // The player died: saves the score, and opens the revive page two seconds later.
    void False();
    void ReviveTutorial();
    // Keeps the score and the stars, unlocks the next level, and opens a page a second later.
    void Victory();
    void CloseRate();
    void ShowPageVictory();

    void SaveScore() const;
    int getOldScore() const;

    void Start() override;

    Ref<IceRows> rows;
    // Sets the score bonus and the second star. It does not run down.
    float timeGame = 0;
    // More than four forfeit the third star.
    int isDied = 0;

    // The entry wipe has ended.
    Signal<> opened;
    // The player's marker for ice requests. It exists from the end of the entry wipe.
    Ref<Object> iceCheckCollision;
    bool playerHaveShield = false;
    bool playerhaveSpeed = false;
    bool isVictory = false;
    bool isPause = false;

    int scorelevel = 0;
    int cointColect = 0;
    StarRecord stars;

private:
    void ToastLevel();
    Sequence ShowFalse();
    Sequence ShowVictory();
};

// Keeps the local level's pause flag set while it is enabled.
class PauseGame final : public Component {
private:
    void OnEnable() override { SetPause(true); }
    void OnDisable() override { SetPause(false); }
    static void SetPause(bool paused);
};

}  // namespace frostrow
