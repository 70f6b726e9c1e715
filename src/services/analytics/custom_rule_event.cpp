/*
 * Reads rules from JSON, checks them and tests event parameters against them. ParseCustomRules
 * fills only the text fields; Build derives the operator and value lists from them. Build must
 * have returned true before Matches is called, because the numeric comparison reads the ends of a
 * list that has to be filled.
 */
#include "services/analytics/custom_rule_event.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/base/json.h"
#include "engine/base/text.h"

namespace frostrow::Velkor {
namespace {

// In the order of eCompareType, after None.
constexpr std::array<std::string_view, 7> kOperators{"=", ">", "<", ">=", "<=", "><", "<>"};

}  // namespace

bool CustomRuleEvent::Build() {
    if (eventName.empty() || appsflyerEventName.empty()) return false;
    // Such a rule compares no value, so its operator is not even looked at.
    if (paramName.empty() || paramValue.empty()) return true;

    const auto method = std::ranges::find(kOperators, comparisonMethod);
    if (method == kOperators.end()) return false;
    // The 1 skips None: "=" at index 0 becomes Equal, ">" at index 1 becomes Greater.
    compareType = static_cast<eCompareType>(method - kOperators.begin() + 1);
    stringValueList = Split(paramValue, ';');
    // Equality works on text, so its values need not be numbers.
    if (compareType == eCompareType::Equal) return true;

    intValueList.clear();
    for (const std::string& text : stringValueList) {
        const std::optional<int> number = ParseInt(text);
        if (!number) return false;
        intValueList.push_back(*number);
    }
    // Sorting lets bounds come in either order: "10;5" means the same as "5;10".
    std::ranges::sort(intValueList);
    const bool needsBounds = compareType == eCompareType::Between || compareType == eCompareType::Outside;
    return !needsBounds || intValueList.size() == 2;
}

// Looks at parameters only; comparing eventName is left to the caller.
bool CustomRuleEvent::Matches(const AnalyticsParameters& parameters) const {
    if (paramName.empty()) return true;
    const auto parameter = std::ranges::find(parameters, paramName, &AnalyticsParameter::name);
    if (parameter == parameters.end()) return false;
    if (paramValue.empty()) return true;

    const std::string text =
        std::visit([](const auto& value) { return fmt::to_string(value); }, parameter->value);
    if (compareType == eCompareType::Equal) return std::ranges::count(stringValueList, text) > 0;
    const std::optional<int> number = ParseInt(text);
    return number && Matches(*number);
}

// A comparison need hold for only one of the listed values, so the extreme ones decide.
bool CustomRuleEvent::Matches(int value) const {
    const int least = intValueList.front();
    const int most = intValueList.back();
    // For "5;10" the value 7 passes both ">" (7 > 5) and "<" (7 < 10). Both bounds are exclusive:
    // 5 is neither between nor outside.
    switch (compareType) {
        case eCompareType::Greater: return value > least;
        case eCompareType::Less: return value < most;
        case eCompareType::AtLeast: return value >= least;
        case eCompareType::AtMost: return value <= most;
        case eCompareType::Between: return value > least && value < most;
        case eCompareType::Outside: return value < least || value > most;
        default: return false;
    }
}

std::vector<CustomRuleEvent> ParseCustomRules(std::string_view json) {
    std::vector<CustomRuleEvent> rules;
    for (const JsonView& entry : JsonView::Parse(json).Elements()) {
        CustomRuleEvent& rule = rules.emplace_back();
        rule.eventName = entry["eventName"].Text();
        rule.paramName = entry["paramName"].Text();
        rule.paramValue = entry["paramValue"].Text();
        rule.comparisonMethod = entry["comparisonMethod"].Text();
        rule.appsflyerEventName = entry["appsflyerEventName"].Text();
    }
    return rules;
}

}  // namespace frostrow::Velkor
