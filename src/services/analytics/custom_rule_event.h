#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ports/analytics.h"

namespace frostrow::Velkor {

// A rule that turns an ordinary analytics event into an attribution event.
class CustomRuleEvent {
public:
    // The event that the rule listens to.
    std::string eventName;
    // Without one the event alone matches.
    std::string paramName;
    // Values separated by ";". Without any, the parameter's presence matches.
    std::string paramValue;
    // "=", ">", "<", ">=", "<=", "><" (between two bounds) or "<>" (outside them).
    std::string comparisonMethod;
    std::string appsflyerEventName;

    // Prepares the rule and tells whether it is usable.
    bool Build();
    bool Matches(const AnalyticsParameters& parameters) const;

private:
    enum class eCompareType { None, Equal, Greater, Less, AtLeast, AtMost, Between, Outside };

    bool Matches(int value) const;

    eCompareType compareType = eCompareType::None;
    std::vector<std::string> stringValueList;
    // Ascending.
    std::vector<int> intValueList;
};

// The rules of a JSON array, not yet built; none for any other text.
std::vector<CustomRuleEvent> ParseCustomRules(std::string_view json);

}  // namespace frostrow::Velkor
