// frostrow-monkey: plays the game at random for a while, and says what went wrong. See docs/monkey.md.

#include "monkey/monkey.h"
#include "platform/command_line.h"

int main(int argc, char** argv) {
    using namespace frostrow;
    Monkey::Options options;
    double hours = 1;
    CLI::App app("Plays Frostrow at random and stops at the first fault.", "frostrow-monkey");
    app.add_option("--seed", options.seed, "The seed of the monkey and of the game")->option_text("N");
    app.add_option("--devices", options.devices, "One, or two on one local network")->check(CLI::Range(1, 2));
    app.add_option("--hours", hours, "Of game time")->option_text("H");
    // The options are used inside the lambda because RunProgram is what gets the command line;
    // read out here, they would still hold their defaults.
    return RunProgram(app, argc, argv, [&] {
        const std::string trouble = Monkey(options).Play(hours * 3600);
        if (trouble.empty()) return EXIT_SUCCESS;
        // The seed goes with the report so that the run can be started again with --seed and the
        // same --devices.
        fmt::print(stderr, "seed {}: {}", options.seed, trouble);
        return EXIT_FAILURE;
    });
}
