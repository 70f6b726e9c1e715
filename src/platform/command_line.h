#pragma once

#include <functional>

#include <CLI/CLI.hpp>

#include "platform/complaint.h"

// This header is slow to compile: only a program's main file includes it.
namespace frostrow {

// Reads the options and runs the program. A wrong option, like any other failure, costs one line on
// standard error. Gives the exit status.
inline int RunProgram(CLI::App& app, int argc, char** argv, const std::function<int()>& run) {
    constexpr int kWrongUsage = 2;
    try {
        app.parse(argc, argv);
        return run();
    } catch (const CLI::Success& helpOrVersion) {
        return app.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        ComplainOnStandardError(std::string(error.what()) + " (see --help)");
        return kWrongUsage;
    } catch (const std::exception& error) {
        ComplainOnStandardError(error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace frostrow
