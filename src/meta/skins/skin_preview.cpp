/*
 * Dresses the large figure in a skin and plays its celebration, with one smile sound for each.
 */
#include "meta/skins/skin_preview.h"

#include "core/audio/audio_manager.h"

namespace frostrow {

void SkinPreview::Show(int skin) {
    skelectionAnimation->SetSkin(std::to_string(skin));
    skelectionAnimation->PlayUnlessCurrent("idle_xuong2", Loop::Yes, 1);
    // The celebration cut short here may not reach its callback, so the smile is allowed again.
    canSmile = true;
}

void SkinPreview::Celebrate() {
    skelectionAnimation->PlayUnlessCurrent("win", Loop::No, 1, Bind([this] {
                                               skelectionAnimation->Play(restAnimation, Loop::Yes);
                                               canSmile = true;
                                           }));
    // The exchange clears the flag, so clicks during a celebration stay silent.
    if (std::exchange(canSmile, false)) PlaySound("Smile");
}

}  // namespace frostrow
