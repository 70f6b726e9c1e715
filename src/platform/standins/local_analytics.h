#pragma once

#include <filesystem>

#include "engine/ports/analytics.h"
#include "platform/complaint.h"
#include "platform/standins/stand_in_script.h"

namespace frostrow {

// Stands in for the analytics service: appends each event to a file as one line of JSON. A full file
// becomes FILE.1, in place of the one before. With an empty path nothing is written. What stands in
// place of the file and is not one is moved aside, as a damaged file is, and complained of.
class LocalAnalytics final : public Analytics {
public:
    static constexpr std::uintmax_t kFileBytes = 1 << 20;

    LocalAnalytics(std::filesystem::path file, const StandInScript& script, ComplainOfData complain)
        : file(std::move(file)), script(script), complain(std::move(complain)) {}

    void LogEvent(const AnalyticsEvent& event) override;
    void SetUserId(const std::string& id) override { userId = id; }

private:
    void Append(const std::string& line) const;

    std::filesystem::path file;
    const StandInScript& script;
    ComplainOfData complain;
    std::string userId;
};

}  // namespace frostrow
