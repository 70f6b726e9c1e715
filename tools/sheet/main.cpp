// frostrow-sheet: draws pictures side by side into one PNG, as the game would draw them.

#include <CLI/CLI.hpp>

#include "platform/draw/offscreen.h"
#include "platform/folders.h"

namespace frostrow {
namespace {

namespace fs = std::filesystem;

constexpr int kGap = 12;
constexpr int kLabelHeight = 22;
constexpr float kLabelSize = 14;

struct Options {
    std::string output;
    std::vector<std::string> names;
    std::string assets;
    std::pair<int, int> cell{160, 160};
    int width = 1600;
    std::string background = "c9d9ec";
};

// A folder stands for all the pictures below it, in the variant that it is given with.
std::vector<std::string> ExpandFolders(const std::vector<std::string>& names, const fs::path& art) {
    std::vector<std::string> pictures;
    for (const std::string& name : names) {
        const std::size_t at = std::min(name.find('@'), name.size());
        const fs::path folder = art / name.substr(0, at);
        if (!fs::is_directory(folder)) {
            pictures.push_back(name);
            continue;
        }
        std::set<fs::path> files(fs::recursive_directory_iterator(folder), {});
        for (const fs::path& file : files) {
            if (file.extension() != ".svg") continue;
            pictures.push_back(file.lexically_relative(art).replace_extension().string() + name.substr(at));
        }
    }
    return pictures;
}

int DrawSheet(const Options& options) {
    const ShippedFiles shipped = ShippedFiles::Locate();
    const fs::path folder = options.assets.empty() ? shipped.assets : fs::path(options.assets);
    const std::vector<std::string> names = ExpandFolders(options.names, folder / "art");

    const PixelSize cell{options.cell.first, options.cell.second};
    const PixelSize pitch{cell.width + kGap, cell.height + kLabelHeight + kGap};
    const int count = std::max(1, static_cast<int>(names.size()));
    const int columns = std::clamp(options.width / pitch.width, 1, count);
    const int rows = (count + columns - 1) / columns;

    DrawList list{Color::Hex(std::stoul(options.background, nullptr, 16))};
    const Vec2 box = cell.ToVec2();
    for (int index = 0; const std::string& name : names) {
        const PixelSize corner{kGap + index % columns * pitch.width, kGap + index / columns * pitch.height};
        const Affine centre = Affine::From(corner.ToVec2() + box / 2, 0, {1, -1});
        list.items.push_back({.toScreen = centre, .content = PictureDraw{name, box}});
        list.items.push_back({.toScreen = centre * Affine::From({0, -(box.y + kLabelHeight) / 2}),
                              .tint = Color::Hex(0),
                              .content = TextDraw{name, {box.x, kLabelHeight}, kLabelSize}});
        ++index;
    }

    bool faulty = false;
    const Assets assets(folder);
    PictureLibrary pictures(assets, [&faulty](const std::string& line) {
        ComplainOnStandardError(line);
        faulty = true;
    });
    Offscreen sheet({columns * pitch.width + kGap, rows * pitch.height + kGap}, pictures, shipped.font);
    sheet.Paint(list);
    sheet.SavePng(options.output);
    return faulty ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace
}  // namespace frostrow

int main(int argc, char** argv) try {
    frostrow::Options options;
    CLI::App app("Draws pictures of assets/art as a labelled contact sheet.", "frostrow-sheet");
    app.add_option("output", options.output, "The PNG file to write")->required();
    app.add_option("pictures", options.names, "Pictures or folders, such as ui/button@green or fruit")
        ->required();
    app.add_option("--assets", options.assets, "Another assets folder than the game's")
        ->check(CLI::ExistingDirectory);
    app.add_option("--cell", options.cell, "The box of each picture, as WIDTHxHEIGHT")
        ->delimiter('x')
        ->check(CLI::PositiveNumber);
    app.add_option("--width", options.width, "The most pixels that a row may take");
    app.add_option("--background", options.background, "As rrggbb");
    CLI11_PARSE(app, argc, argv);
    return frostrow::DrawSheet(options);
} catch (const std::exception& error) {
    frostrow::ComplainOnStandardError(error.what());
    return EXIT_FAILURE;
}
