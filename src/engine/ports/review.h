#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/ports/port.h"

namespace frostrow {

// The app store's way of asking the player for a rating.
class Review : public Port {
public:
    // `done` gets, in a later frame, what Launch needs; or nothing after an error.
    virtual void Request(std::function<void(std::optional<std::string> ticket)> done) = 0;
    virtual void Launch(const std::string& ticket) = 0;
};

}  // namespace frostrow
