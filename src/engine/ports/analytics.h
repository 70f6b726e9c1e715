#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/ports/port.h"

namespace frostrow {

struct AnalyticsParameter {
    using Value = std::variant<std::string, std::int64_t, double>;

    std::string name;
    Value value;

    friend bool operator==(const AnalyticsParameter&, const AnalyticsParameter&) = default;
};

using AnalyticsParameters = std::vector<AnalyticsParameter>;

struct AnalyticsEvent {
    std::string name;
    AnalyticsParameters parameters;
};

// Where analytics events go. Delivery is the service's business, and no failure reaches the caller.
// By itself it drops everything.
class Analytics : public Port {
public:
    virtual void LogEvent(const AnalyticsEvent& /*event*/) {}
    virtual void SetUserId(const std::string& /*id*/) {}
    virtual void SetUserProperty(const std::string& /*name*/, const std::string& /*value*/) {}
    virtual void EnableCollection() {}
};

}  // namespace frostrow
