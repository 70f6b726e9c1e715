/*
 * Holds the time scale at zero while enabled, and counts the enabled curtains for IsDown.
 */
#include "core/ui/curtain.h"

#include "engine/scene/runtime.h"
#include "engine/scene/time.h"

namespace frostrow {
namespace {

struct Curtains {
    int down = 0;
};

}  // namespace

bool Curtain::IsDown() { return Static<Curtains>().down > 0; }

void Curtain::OnEnable() {
    ++Static<Curtains>().down;
    wantedScale = Time::Scale();
    Time::SetScale(0);
}

void Curtain::LateUpdate() {
    if (Time::Scale() != 0) wantedScale = Time::Scale();
    Time::SetScale(0);
}

void Curtain::OnDisable() {
    --Static<Curtains>().down;
    // A scale that is no longer zero was set since the last LateUpdate, and stands.
    if (Time::Scale() == 0) Time::SetScale(wantedScale);
}

}  // namespace frostrow
