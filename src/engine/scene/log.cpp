#include "engine/scene/log.h"

#include <array>
#include <cstdio>

#include <fmt/format.h>

#include "engine/scene/runtime.h"

namespace frostrow::Log {
namespace {

void ToStandardError(Level level, std::string_view text) {
    std::fputs(fmt::format("{}: {}\n", Name(level), text).c_str(), stderr);
}

struct Logger {
    // Until the log is switched either way, it leaves out only the debug lines.
    Level leastShown = Level::Info;
    Sink console = ToStandardError;
    Sink tap;
    Level leastTapped = Level::Debug;
};

}  // namespace

std::string_view Name(Level level) {
    constexpr std::array kNames{"debug", "info", "warning", "error"};
    return kNames[static_cast<std::size_t>(level)];
}

void SetEnabled(bool enabled) { Static<Logger>().leastShown = enabled ? Level::Debug : Level::Error; }

bool IsEnabled() { return Static<Logger>().leastShown != Level::Error; }

void SetConsole(Sink console) { Static<Logger>().console = std::move(console); }

void SetTap(Sink tap, Level least) {
    Static<Logger>().tap = std::move(tap);
    Static<Logger>().leastTapped = least;
}

void Write(Level level, fmt::string_view format, fmt::format_args arguments) {
    if (!Runtime::HasCurrent()) return ToStandardError(level, fmt::vformat(format, arguments));

    const Logger& logger = Static<Logger>();
    const bool shown = logger.console && level >= logger.leastShown;
    const bool tapped = logger.tap && level >= logger.leastTapped;
    if (!shown && !tapped) return;

    const std::string text = fmt::vformat(format, arguments);
    if (shown) logger.console(level, text);
    if (tapped) logger.tap(level, text);
}

}  // namespace frostrow::Log
