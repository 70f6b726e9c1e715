#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/base/date.h"
#include "engine/ports/port.h"

namespace frostrow {

// A service that holds texts by key, which the publisher can change after release. Every callback
// runs at most once, in a later frame.
class RemoteConfig : public Port {
public:
    using Values = std::map<std::string, std::string>;

    struct Dependencies {
        bool available = true;
        // The service's own word for what is wrong.
        std::string status;
    };

    enum class Task { Completed, Cancelled, Faulted };

    struct FetchInfo {
        enum class Status { Success, Failure, Pending };
        enum class Reason { None, Throttled, Error };

        Status status = Status::Pending;
        Reason reason = Reason::None;
        DateTime fetchTime;
        DateTime throttledUntil;
    };

    virtual void CheckDependencies(std::function<void(Dependencies)> done) = 0;
    virtual void SetDefaults(Values defaults) = 0;
    // Asks the service anew, whatever was cached.
    virtual void Fetch(std::function<void(Task)> done) = 0;
    virtual FetchInfo LastFetch() const = 0;
    // Lets Value answer with what was fetched.
    virtual void Activate() = 0;
    // The activated value, else the default, else the empty text.
    virtual std::string Value(const std::string& key) const = 0;
};

}  // namespace frostrow
