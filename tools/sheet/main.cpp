// frostrow-sheet: draws pictures, or the frames of rigs, side by side into one PNG, as the game would draw
// them.

#include <fmt/format.h>

#include "engine/anim/rig_data.h"
#include "platform/command_line.h"
#include "platform/draw/offscreen.h"
#include "platform/folders.h"

namespace frostrow {
namespace {

namespace fs = std::filesystem;

constexpr int kGap = 12;
constexpr int kLabelHeight = 22;
constexpr float kLabelSize = 14;
// A tile is this many of a rig's pixels high: room for a hat or a leap.
constexpr float kRigView = 272;
// In the rig's pixels with y upwards: the rig's origin sits 32 below the tile's centre, which
// leaves more room above it.
constexpr Vec2 kRigOrigin{0, -32};

struct Options {
    std::string output;
    std::vector<std::string> names;
    std::string assets;
    std::pair<int, int> cell{160, 160};
    int width = 1600;
    std::string background = "c9d9ec";
    // Above 0 the names are those of rigs.
    int frames = 0;
};

// Layers are painted in their order, so later ones cover earlier ones.
struct Tile {
    struct Layer {
        std::string picture;
        Fit fit = Fit::Inside;
        Affine transform;
        float alpha = 1;
    };

    std::string label;
    std::vector<Layer> layers;
};

// Cuts "@green" off "ui/button@green" and answers "green".
std::string CutSuffix(std::string& name, char mark) {
    const std::size_t at = name.find(mark);
    if (at == std::string::npos) return {};
    // Has to be copied before resize cuts it off. A name without the mark is left as it was.
    std::string suffix = name.substr(at + 1);
    name.resize(at);
    return suffix;
}

// A folder stands for all the pictures below it, in the variant that it is given with.
std::vector<std::string> ExpandFolders(const std::vector<std::string>& names, const fs::path& art) {
    std::vector<std::string> pictures;
    for (const std::string& name : names) {
        // Without an '@' this is the name's length, so both substr calls stay valid and the
        // variant comes out empty.
        const std::size_t at = std::min(name.find('@'), name.size());
        const fs::path folder = art / name.substr(0, at);
        // Whatever is not a folder passes through unchanged, to be looked up as a picture.
        if (!fs::is_directory(folder)) {
            pictures.push_back(name);
            continue;
        }
        // The set sorts the paths. A directory iterator promises no order, and the sheet should
        // come out the same each time.
        std::set<fs::path> files(fs::recursive_directory_iterator(folder), {});
        for (const fs::path& file : files) {
            if (file.extension() != ".svg") continue;
            // With "ui@green", the file art/ui/button.svg becomes "ui/button@green".
            pictures.push_back(file.lexically_relative(art).replace_extension().string() + name.substr(at));
        }
    }
    return pictures;
}

std::vector<Tile> PictureTiles(const Options& options, const fs::path& art) {
    std::vector<Tile> tiles;
    for (const std::string& name : ExpandFolders(options.names, art)) tiles.push_back({name, {{name}}});
    return tiles;
}

// Frames from the first pose to the last.
void AddStrip(std::vector<Tile>& tiles, const RigData& rig, const std::string& skin,
              const std::string& animationName, const Options& options) {
    const RigData::Animation& animation = rig.animations.at(animationName);
    const std::vector<std::string>& pictures = rig.skins.at(skin);
    // Only the cell's height sets the scale: 160 / 272 is about 0.59.
    const float zoom = static_cast<float>(options.cell.second) / kRigView;
    const Affine view = Affine::From(kRigOrigin * zoom, 0, {zoom, zoom});
    // Both ends of the animation are shown, so five frames of 2 s lie 0.5 s apart, at 0, 0.5, 1,
    // 1.5 and 2. A single frame would divide by zero without the max; it shows time 0.
    const float step = animation.length / static_cast<float>(std::max(1, options.frames - 1));
    for (int frame = 0; frame < options.frames; ++frame) {
        const float time = step * static_cast<float>(frame);
        Tile& tile = tiles.emplace_back(Tile{fmt::format("{} {:.2f}", animationName, time)});
        const std::vector<RigData::Placed> pose = rig.Pose(&animation, time);
        for (std::size_t i = 0; i < pose.size(); ++i) {
            // Pose and skin are matched by index, so the skin needs an entry for each part of the
            // pose, if only an empty one for a part that it does not show.
            if (pictures[i].empty() || pose[i].alpha == 0) continue;
            tile.layers.push_back({pictures[i], Fit::Natural, view * pose[i].transform, pose[i].alpha});
        }
    }
}

// "hero:di@3" is every animation of the hero whose name starts with "di", in skin 3.
std::vector<Tile> RigTiles(const Options& options, const Assets& assets) {
    std::vector<Tile> tiles;
    // A copy, because CutSuffix shortens it down to the rig's name.
    for (std::string name : options.names) {
        // The skin stands last, so it is cut first: "hero:di@3" gives "3", then "di", and leaves
        // "hero". The other way round, the prefix would be "di@3". Without a ':' the prefix is
        // empty and fits every animation.
        const std::string skin = CutSuffix(name, '@');
        const std::string prefix = CutSuffix(name, ':');
        const RigData rig = LoadRig(assets, name);
        if (!rig.skins.contains(skin)) throw std::runtime_error(fmt::format("{} has no skin {}", name, skin));

        const std::size_t before = tiles.size();
        for (const auto& [animationName, animation] : rig.animations) {
            if (animationName.starts_with(prefix)) AddStrip(tiles, rig, skin, animationName, options);
        }
        // Nothing was added, so no animation's name began with the prefix.
        if (tiles.size() == before)
            throw std::runtime_error(fmt::format("{} has no animation {}", name, prefix));
    }
    return tiles;
}

// The list only points to the label and the picture names, so the tile has to live until the list
// is painted.
void DrawTile(DrawList& list, const Tile& tile, Vec2 corner, Vec2 box) {
    const Affine centre = Affine::From(corner + box / 2, 0, {1, -1});
    for (const Tile::Layer& layer : tile.layers) {
        list.items.push_back({.toScreen = centre * layer.transform,
                              .tint = Color().WithAlpha(layer.alpha),
                              .content = PictureDraw{layer.picture, box, layer.fit}});
    }
    // Centred in the strip under the box: for a height of 160 that is 80 + 11 = 91 below the
    // centre.
    list.items.push_back({.toScreen = centre * Affine::From({0, -(box.y + kLabelHeight) / 2}),
                          .tint = Color::Hex(0),
                          .content = TextDraw{tile.label, {box.x, kLabelHeight}, kLabelSize}});
}

int DrawSheet(const Options& options) {
    const ShippedFiles shipped = ShippedFiles::Locate();
    // Another folder replaces the pictures and rigs; the font still comes from the shipped files.
    const fs::path folder = options.assets.empty() ? shipped.assets : fs::path(options.assets);
    const Assets assets(folder);
    const std::vector<Tile> tiles =
        options.frames > 0 ? RigTiles(options, assets) : PictureTiles(options, folder / "art");

    const PixelSize cell{options.cell.first, options.cell.second};
    const PixelSize pitch{cell.width + kGap, cell.height + kLabelHeight + kGap};
    // At least one, so that an empty sheet still has a column and a row.
    const int count = std::max(1, static_cast<int>(tiles.size()));
    const int strip = std::max(1, options.frames);
    // Columns come in whole strips, so that each animation starts a row of its own or follows a
    // complete one. At 1600 wide and 172 a column, 9 fit, which four frames cut down to 8. One
    // strip is the least, even if it is wider than asked. The clamp needs strip <= count, which
    // holds because RigTiles adds whole strips and throws when it finds none.
    const int columns = std::clamp(options.width / pitch.width / strip * strip, strip, count);
    const int rows = (count + columns - 1) / columns;

    DrawList list{Color::Hex(std::stoul(options.background, nullptr, 16))};
    for (int index = 0; const Tile& tile : tiles) {
        // With 8 columns and cells of 160 by 160, tile 9 goes to column 1, row 1: x is 12 + 172 =
        // 184, y is 12 + 194 = 206.
        const PixelSize corner{kGap + index % columns * pitch.width, kGap + index / columns * pitch.height};
        DrawTile(list, tile, corner.ToVec2(), cell.ToVec2());
        ++index;
    }

    bool faulty = false;
    // A complaint does not stop the drawing: the PNG is still saved, and the exit code tells of
    // the fault.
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

int main(int argc, char** argv) {
    frostrow::Options options;
    CLI::App app("Draws pictures or rigs as a labelled contact sheet.", "frostrow-sheet");
    app.add_option("output", options.output, "The PNG file to write")->required();
    app.add_option("pictures", options.names, "Pictures or folders, such as ui/button@green or fruit")
        ->required();
    // Left out, it stays 0, and DrawSheet takes the names as pictures.
    app.add_option("--frames", options.frames,
                   "Take the names as RIG[:ANIMATION][@SKIN] and draw so many frames of each animation")
        ->check(CLI::PositiveNumber);
    app.add_option("--assets", options.assets, "Another assets folder than the game's")
        ->check(CLI::ExistingDirectory);
    app.add_option("--cell", options.cell, "The box of each picture, as WIDTHxHEIGHT")
        ->delimiter('x')
        ->check(CLI::PositiveNumber);
    app.add_option("--width", options.width, "The most pixels that a row may take");
    app.add_option("--background", options.background, "As rrggbb");
    // `options` is taken by reference, so that DrawSheet sees what the command line has put into
    // it.
    return frostrow::RunProgram(app, argc, argv, [&options] { return frostrow::DrawSheet(options); });
}
