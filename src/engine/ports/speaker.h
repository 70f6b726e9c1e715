#pragma once

#include <string>

#include "engine/ports/port.h"

namespace frostrow {

// Sound output: any number of one-shot effects and one music track. Clips go by the names of their
// recipes in assets/sounds; volumes run from 0 to 1. By itself it is silent.
class Speaker : public Port {
public:
    virtual void PlayOnce(const std::string& /*clip*/, float /*volume*/) {}

    // Starts the clip from its beginning, in place of whatever music plays, and loops it.
    virtual void PlayMusic(const std::string& /*clip*/) {}
    virtual void StopMusic() {}
    virtual void SetMusicVolume(float /*volume*/) {}

    // These two act on all sound, and do not disturb each other.
    virtual void SetListenerVolume(float /*volume*/) {}
    virtual void SetListenerPaused(bool /*paused*/) {}
};

}  // namespace frostrow
