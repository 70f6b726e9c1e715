#pragma once

#include "engine/scene/object.h"
#include "services/analytics/orvo_analytic.h"

namespace frostrow {

// The scene "Login". A guest or a new account goes on to the tutorial, a known account to the home screen.
class Login final : public Component {
public:
    // Shown between the social login and the backend's answer.
    Ref<Object> loading;

    void LoginFacebook();
    void PlayAsGuest();

    void OnEnable() override;
    void Start() override;

private:
    Sequence WaitForLoginSuccess();

    Details details;
};

}  // namespace frostrow
