// frostrow-level: checks levels, and draws them into a PNG.

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "level/level_check.h"
#include "level/level_sheet.h"
#include "platform/draw/offscreen.h"
#include "platform/folders.h"
#include "play/rules/level_file.h"

namespace frostrow {
namespace {

constexpr Vec2 kWavePanel{900, 640};
constexpr int kWaveColumns = 2;
constexpr Vec2 kLevelPanel{480, 350};
constexpr int kLevelColumns = 5;

struct NamedLevel {
    std::string name;
    LevelData data;
};

// Check collects the levels that Draw needs, and both can set the flag behind ExitCode, so the
// order is Check for each name, then Draw, then ExitCode.
class LevelTool final {
public:
    // Reports on a scene's level or on a file, and keeps it for drawing if it loads.
    void Check(const std::string& name) {
        try {
            // A name with .toml is a path from the current directory; others are looked up in the
            // shipped assets.
            const LevelData level =
                name.ends_with(".toml") ? ParseLevel(Assets(".").Read(name), name) : LoadLevel(assets, name);
            fmt::print("{}: {} by {} cells, {} steps\n", name, level.width, level.height, TourLength(level));
            // Faults make the run fail but do not keep the level out of the drawing.
            for (const std::string& fault : FindFaults(level)) Complain(fmt::format("{}: {}", name, fault));
            levels.push_back({name, level});
        } catch (const AssetError& error) {
            // A level that cannot be loaded is reported and skipped, so the remaining names still
            // get their turn. Other exceptions end the run in main.
            Complain(error.what());
        }
    }

    void Draw(const std::string& file) {
        // When no level has loaded, no PNG is written.
        if (levels.empty()) return;
        // One level shows all its waves; several show their first wave each.
        const LevelSheet sheet = levels.size() == 1 ? SheetOfWaves(levels.front()) : SheetOfLevels();
        // What the library reports while drawing also turns the exit code into a failure.
        PictureLibrary pictures(assets, [this](const std::string& line) { Complain(line); });
        Offscreen screen({static_cast<int>(sheet.Size().x), static_cast<int>(sheet.Size().y)}, pictures,
                         shipped.font);
        screen.Paint(sheet.Drawing());
        screen.SavePng(file);
    }

    int ExitCode() const { return faulty ? EXIT_FAILURE : EXIT_SUCCESS; }

private:
    static LevelSheet SheetOfWaves(const NamedLevel& level) {
        LevelSheet sheet(kWavePanel, kWaveColumns);
        for (int number = 1; const LevelData::Wave& wave : level.data.waves) {
            sheet.Add(level.data, wave, fmt::format("{}, wave {}", level.name, number++));
        }
        return sheet;
    }

    LevelSheet SheetOfLevels() const {
        LevelSheet sheet(kLevelPanel, kLevelColumns);
        // front() relies on each level having at least one wave.
        for (const auto& [name, level] : levels) sheet.Add(level, level.waves.front(), name);
        return sheet;
    }

    void Complain(const std::string& line) {
        ComplainOnStandardError(line);
        faulty = true;
    }

    // Has to stay above `assets`, which is initialised from it: members are set up in the order of
    // their declaration.
    const ShippedFiles shipped = ShippedFiles::Locate();
    const Assets assets{shipped.assets};
    std::vector<NamedLevel> levels;
    bool faulty = false;
};

}  // namespace
}  // namespace frostrow

// The try covers the whole body, including the construction of the tool.
int main(int argc, char** argv) try {
    // These stay in place unless the command line names levels, which then replace them.
    std::vector<std::string> names = frostrow::ShippedLevelNames();
    std::string png;
    CLI::App app("Checks that levels load, can be won and start fairly, and draws them.", "frostrow-level");
    app.add_option("levels", names,
                   "Such as level_7, Map2 or draft.toml; without any, the campaign and the maps");
    app.add_option("--png", png,
                   "The file to draw into: each wave of one level, or a contact sheet of several");
    // Returns from main by itself after --help or a wrong argument.
    CLI11_PARSE(app, argc, argv);

    frostrow::LevelTool tool;
    for (const std::string& name : names) tool.Check(name);
    if (!png.empty()) tool.Draw(png);
    return tool.ExitCode();
} catch (const std::exception& error) {
    frostrow::ComplainOnStandardError(error.what());
    return EXIT_FAILURE;
}
