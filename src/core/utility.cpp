/*
 * Small helpers for device queries and text. Answers from the device are kept in one shared state,
 * so that frequent callers do not ask it each time.
 */
#include "core/utility.h"

#include "engine/base/text.h"
#include "engine/base/utf8.h"
#include "engine/ports/device.h"
#include "engine/scene/runtime.h"
#include "engine/scene/time.h"

namespace frostrow {
namespace {

constexpr double kNetworkCheckSeconds = 3;

struct DeviceAnswers {
    // Set one interval back, so a first call at time 0 already asks the device.
    double lastNetworkCheck = -kNetworkCheckSeconds;
    bool hadInternet = true;
    std::string udid;
};

}  // namespace

bool Velkor::Utility::HasInternet() { return Use<Device>().NetworkReachability() != Reachability::None; }

bool Velkor::Utility::DelayHasInternet() {
    DeviceAnswers& answers = Static<DeviceAnswers>();
    if (Time::UnscaledNow() - answers.lastNetworkCheck >= kNetworkCheckSeconds) {
        // Between checks the last answer stands, so a lost connection can go unnoticed for up to
        // three seconds.
        answers.lastNetworkCheck = Time::UnscaledNow();
        answers.hadInternet = HasInternet();
    }
    return answers.hadInternet;
}

const std::string& Velkor::Utility::GetUDID() {
    std::string& udid = Static<DeviceAnswers>().udid;
    // An empty answer is not kept as final; the next call asks again.
    if (udid.empty()) udid = Use<Device>().UniqueId();
    return udid;
}

std::string APIExtention::CorrectString(std::string text) { return Without(std::move(text), "\r"); }

std::string ShortenName(const std::string& name, int limit) {
    constexpr int kGivenUp = 2;
    // Below 2 the subtraction would turn negative and become a huge size. With a limit of 10, a
    // name of 11 characters keeps its first 8 before the dots.
    if (limit < kGivenUp) return name;
    return Utf8::Shorten(name, static_cast<std::size_t>(limit), static_cast<std::size_t>(limit - kGivenUp));
}

}  // namespace frostrow
