#pragma once

#include "core/singleton.h"
#include "engine/ui/button.h"

namespace frostrow {

// Stands in front of a leaderboard until the player is logged on the backend.
class SignInRequest final : public SceneSingleton<SignInRequest> {
public:
    Ref<Object> SignInPanel;
    Ref<Object> LoadingObj;
    Ref<Object> LeaderBoardPanel;
    Ref<Button> LoginGG;

    void OpenLeaderBoard();

    void OnEnable() override;

private:
    void Guard();
    void SetWaiting(bool waiting);
    Sequence OpenWhenLoggedOn();
};

}  // namespace frostrow
