// frostrow-drive: plays the game without a window, a command to each line. See docs/drive.md.

#include <iostream>

#include "drive/commands.h"
#include "platform/command_line.h"

int main(int argc, char** argv) {
    using namespace frostrow;
    constexpr int kLongestSide = 8192;
    DriveOptions options;
    std::string home;
    // CLI11 fills this pair from text such as 1280x720, split at the x, and checks each side
    // against 1 to 8192. The options take it over once parsing is done.
    std::pair size{options.size.width, options.size.height};

    CLI::App app("Plays Frostrow without a window: reads commands, answers in JSON.", "frostrow-drive");
    app.add_option("--home", home, "Keep the data here, and not in memory")->option_text("DIR");
    app.add_option("--seed", options.seed, "The seed of all chance")->option_text("N");
    app.add_option("--size", size, "The screen in pixels")
        ->delimiter('x')
        ->check(CLI::Range(1, kLongestSide))
        ->option_text("1280x720");
    app.add_flag("--lan", options.lan, "One device, on real sockets and in real time");

    return RunProgram(app, argc, argv, [&] {
        if (!home.empty()) options.home = home;
        options.size = {size.first, size.second};
        Drive drive(options);
        // One drive serves all lines, so each command builds on those before it. `endl` flushes
        // every answer, so a program that waits for it on a pipe can read it before sending its
        // next line.
        for (std::string line; std::getline(std::cin, line);)
            std::cout << RunCommand(drive, line) << std::endl;
        return EXIT_SUCCESS;
    });
}
