#pragma once

#include <string>

#include "engine/base/date.h"
#include "engine/ports/port.h"

namespace frostrow {

enum class Reachability { None, CarrierData, LocalNetwork };

// What the operating system knows and does for the game.
class Device : public Port {
public:
    virtual DateTime Now() const = 0;
    // Lower-case ISO 639 and upper-case ISO 3166 codes, such as "pt" and "BR"; empty when unknown.
    virtual std::string Language() const = 0;
    virtual std::string Region() const = 0;
    virtual Reachability NetworkReachability() const = 0;
    // The same on every run with the same data folder.
    virtual std::string UniqueId() const = 0;
    virtual bool IsAppInstalled(const std::string& packageId) const = 0;

    // Opens http, https and market links only. False when the link is refused or nothing opens it.
    virtual bool OpenUrl(const std::string& url) = 0;
    virtual void Vibrate() = 0;
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    // Ends the program after this frame.
    virtual void Quit() = 0;
};

}  // namespace frostrow
