/*
 * Turns each analytics event into one line of JSON and appends it to a file, which is renamed
 * first when the line would take it past a size limit.
 */
#include "platform/standins/local_analytics.h"

#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/ports/device.h"
#include "engine/scene/runtime.h"
#include "platform/folders.h"

namespace frostrow {

void LocalAnalytics::LogEvent(const AnalyticsEvent& event) {
    // Runs before the check for a path, so a tool sees events even when none are written.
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
    // With `replace`, text that is not valid UTF-8 gets substitute characters; the default handler
    // would throw.
    Append(line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n');
}

void LocalAnalytics::Append(const std::string& line) const {
    // Opening a named pipe to append would wait for a reader that never comes.
    if (IsNotAFile(file)) {
        const std::filesystem::path aside = MoveAside(file);
        if (aside.empty()) return;
        complain(Fault::SetAside,
                 fmt::format("{} is not a regular file; it is kept as {} and a new one is begun",
                             file.string(), aside.filename().string()));
    }
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // At 1048500 bytes, a line of 100 makes 1048600, over 1048576, so the file is renamed. A
    // missing file sets the error and skips this.
    if (!error && size + line.size() > kFileBytes) {
        std::filesystem::rename(file, file.string() + ".1", error);
        if (error) return;
    }
    std::ofstream(file, std::ios::app | std::ios::binary) << line;
}

}  // namespace frostrow
