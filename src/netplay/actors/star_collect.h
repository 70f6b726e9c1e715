#pragma once

#include "engine/net/network_behaviour.h"
#include "engine/render/renderer.h"

namespace frostrow::WLanKorvel {

// One of a level's three stars. Taken alone it flies to the HUD; taken together it is gone at once.
class StarCollect final : public NetworkBehaviour {
public:
    void SetID(int value) { id = value; }

    Ref<Renderer> imgStar;

private:
    void OnTriggerEnter(Collider& other) override;
    void Update() override;
    void TakeOff();
    void Vanish();

    // Known to the server only.
    int id = 0;
    bool available = true;
    // It is flying.
    bool checkMove = false;
};

}  // namespace frostrow::WLanKorvel
