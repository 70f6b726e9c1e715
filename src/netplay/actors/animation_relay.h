#pragma once

#include <string_view>

#include "engine/anim/rig.h"

namespace frostrow::WLanKorvel {

// The check of every animation that a peer asks an actor to play.
inline bool CanPlay(const Rig& rig, std::string_view animation, float timeScale) {
    constexpr float kFastest = 4;
    return rig.Has(animation) && timeScale > 0 && timeScale <= kFastest;
}

}  // namespace frostrow::WLanKorvel
