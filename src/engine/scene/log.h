#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include <fmt/core.h>

// The current runtime's log. A line that nobody would read is not even formatted.
namespace frostrow::Log {

enum class Level { Debug, Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view text)>;

// "debug", "info", "warning" or "error".
std::string_view Name(Level level);

// While the log is off, only errors reach the console.
void SetEnabled(bool enabled);
bool IsEnabled();
// Where lines go while the log is on: standard error at first, nowhere when empty.
void SetConsole(Sink console);
// Hears every line from `least` up, also while the log is off.
void SetTap(Sink tap, Level least = Level::Debug);

void Write(Level level, fmt::string_view format, fmt::format_args arguments);

template <class... Args>
void Debug(fmt::format_string<const Args&...> format, const Args&... arguments) {
    Write(Level::Debug, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void Info(fmt::format_string<const Args&...> format, const Args&... arguments) {
    Write(Level::Info, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void Warning(fmt::format_string<const Args&...> format, const Args&... arguments) {
    Write(Level::Warning, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void Error(fmt::format_string<const Args&...> format, const Args&... arguments) {
    Write(Level::Error, format, fmt::make_format_args(arguments...));
}

// Runs game code so that its failure costs one error line, and not the frame.
template <class Action>
void Guard(const std::string& who, Action&& action) {
    try {
        action();
    } catch (const std::exception& failure) {
        Error("{}: {}", who, failure.what());
    }
}

}  // namespace frostrow::Log
