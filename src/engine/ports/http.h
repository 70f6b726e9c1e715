#pragma once

#include <functional>
#include <string>

#include "engine/ports/port.h"

namespace frostrow {

struct HttpRequest {
    std::string url;
    float timeoutSeconds = 10;
    // A longer body fails the request.
    std::size_t maxBytes = 1 << 20;
};

struct HttpResponse {
    std::string body;
    // Why the request failed; empty after a 2xx answer.
    std::string error;

    bool Ok() const { return error.empty(); }
};

class Http : public Port {
public:
    // Fetches an http or https address. `done` runs exactly once, in a later frame.
    virtual void Get(HttpRequest request, std::function<void(HttpResponse)> done) = 0;
};

}  // namespace frostrow
