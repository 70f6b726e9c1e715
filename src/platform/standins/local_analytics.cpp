#include "platform/standins/local_analytics.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/ports/device.h"
#include "engine/scene/runtime.h"

namespace frostrow {

void LocalAnalytics::LogEvent(const AnalyticsEvent& event) {
    if (script.onAnalytics) script.onAnalytics(event);
    if (file.empty()) return;

    using Json = nlohmann::ordered_json;
    Json line{{"time", FormatDate(Use<Device>().Now())},
              {"user", userId},
              {"name", event.name},
              {"parameters", Json::object()}};
    for (const AnalyticsParameter& parameter : event.parameters) {
        std::visit([&](const auto& value) { line["parameters"][parameter.name] = value; }, parameter.value);
    }
    Append(line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n');
}

void LocalAnalytics::Append(const std::string& line) const {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (!error && size + line.size() > kFileBytes) {
        std::filesystem::rename(file, file.string() + ".1", error);
        if (error) return;
    }
    std::ofstream(file, std::ios::app | std::ios::binary) << line;
}

}  // namespace frostrow
