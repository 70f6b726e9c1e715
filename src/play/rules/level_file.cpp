/*
 * Turns the TOML text of a level into LevelData, or throws an AssetError at the first thing it
 * refuses. A LevelReader serves for one file: it fills its level step by step and then moves it
 * out. The maze has to come before the areas and the waves, which are checked against its size,
 * walls and ice. Grids pass through LevelDrawing first, so the reader deals in cells with a
 * position and a line.
 */
#include "play/rules/level_file.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "engine/ports/toml_asset.h"
#include "play/rules/level_drawing.h"

namespace frostrow {
namespace {

constexpr std::size_t kMaxFileSize = std::size_t{64} * 1024;
constexpr std::size_t kMaxWaves = 8;
constexpr std::size_t kMaxStars = 3;
constexpr int kMaxTime = 3600;

// Each in the order of its enum.
constexpr std::string_view kChangerSymbols = "<>^v";
constexpr std::string_view kEnemySymbols = "WSRUCJBOL";
constexpr std::string_view kPickupSymbols = "kse$!";

constexpr std::string_view kStartSymbols = "12";
constexpr char kBothStarts = '&';
// A block on any of these would bury a wall or an actor, or lie on another block.
constexpr std::string_view kNeverUnderIce = "#=12&WSRUCJBOL";

using Cell = LevelDrawing::Cell;

// The place in the list is the enum's value, so both must keep the same order: 'R' is at index 2
// of kEnemySymbols and gives EnemyKind::Roller.
template <class Enum, class List, class Item>
std::optional<Enum> EnumAt(const List& list, const Item& item) {
    const auto found = std::ranges::find(list, item);
    if (found == list.end()) return std::nullopt;
    return static_cast<Enum>(found - list.begin());
}

int LineOf(const toml::node& node) { return static_cast<int>(node.source().begin.line); }

class LevelReader final {
public:
    explicit LevelReader(std::string_view file) : file(file) {}

    // Callable only on an expiring reader, because the level is moved out at the end.
    LevelData Read(const toml::table& root) && {
        AllowOnly(root, {"theme", "time", "maze", "teleport_area", "burrow_area", "wave"});
        level.theme = ReadName<Theme>(root, "theme", kThemeNames);
        ReadTime(Toml::Need(root, "time"));
        ReadMaze(Toml::Need(root, "maze"));
        level.teleportArea = ReadArea(root, "teleport_area");
        level.burrowArea = ReadArea(root, "burrow_area");

        const toml::node& waves = Toml::Need(root, "wave");
        // Past this check the array and each of its elements are known to be tables, so the
        // pointers dereferenced below are not null.
        if (!waves.is_array_of_tables()) Refuse(LineOf(waves), "each wave begins with [[wave]]");
        for (const toml::node& wave : *waves.as_array()) ReadWave(*wave.as_table());
        return std::move(level);
    }

private:
    template <class... Args>
    [[noreturn]] void Refuse(int line, fmt::format_string<Args...> reason, Args&&... args) const {
        throw AssetError(file, line, fmt::format(reason, std::forward<Args>(args)...));
    }

    [[noreturn]] void RefuseSymbol(const Cell& cell) const {
        // Control characters and bytes beyond ASCII are shown as '?', which keeps the message
        // readable. Rounding the centre up counts columns from 1: 4.5 is column 5.
        const bool printable = cell.symbol > ' ' && cell.symbol <= '~';
        Refuse(cell.line, "unknown symbol '{}' in column {}", printable ? cell.symbol : '?',
               std::ceil(cell.position.x));
    }

    // The areas are optional, so without this a misspelt "teleport_area" would silently give the
    // default area.
    void AllowOnly(const toml::table& table, std::initializer_list<std::string_view> keys) const {
        for (const auto& [key, value] : table) {
            if (std::ranges::count(keys, key.str()) == 0)
                Refuse(LineOf(value), "unknown key \"{}\"", key.str());
        }
    }

    template <class Enum, class Names>
    Enum ReadName(const toml::table& table, std::string_view key, const Names& names) const {
        const toml::node& node = Toml::Need(table, key);
        const std::optional<Enum> value = EnumAt<Enum>(names, Toml::Text(node));
        if (!value) Refuse(LineOf(node), "\"{}\" must be one of: {}", key, fmt::join(names, ", "));
        return *value;
    }

    void ReadTime(const toml::node& node) {
        const float time = Toml::Number(node);
        if (time < 0 || time > kMaxTime) Refuse(LineOf(node), "\"time\" must be 0 to {} seconds", kMaxTime);
        level.time = time;
    }

    LevelDrawing ReadDrawing(const toml::node& node) const {
        const std::string_view text = Toml::Text(node);
        // Counted from the end, because TOML drops a line break that follows the opening quotes.
        const int firstLine = static_cast<int>(node.source().end.line - std::ranges::count(text, '\n'));
        return LevelDrawing::Parse(text, file, std::max(firstLine, LineOf(node)));
    }

    void ReadMaze(const toml::node& node) {
        const LevelDrawing maze = ReadDrawing(node);
        level.width = maze.width;
        level.height = maze.height;
        level.walls.resize(maze.cells.size());
        // Needs the width and height set above. In a maze 10 wide, inner runs from 1 to 9 across,
        // so the outermost centres, 0.5 and 9.5, fall outside it and must be walls.
        const Rect inner{{1, 1}, level.Bounds().max - Vec2{1, 1}};
        for (const Cell& cell : maze.cells) {
            // Place comes first, so an unknown symbol is refused as such before the border and the
            // ice are looked at.
            Place(cell);
            if (cell.symbol != '#' && !inner.Contains(cell.position)) {
                Refuse(cell.line, "the border is open in column {}", std::ceil(cell.position.x));
            }
            if (cell.underIce) Freeze(cell);
            // Tested after each cell, so that the message names the line of the fourth star.
            if (level.stars.size() > kMaxStars) Refuse(cell.line, "more than {} stars", kMaxStars);
        }
        for (std::size_t player = 0; player < level.starts.size(); ++player) {
            level.starts[player] = FindStart(maze, kStartSymbols[player], LineOf(node));
        }
        // Waits for the whole maze, because a row may run through cells that are drawn later than
        // its changer.
        for (const LevelData::Changer& changer : level.changers) {
            if (LeadsIntoLoop(changer)) Refuse(maze.LineOf(changer.position), "the changers form a loop");
        }
    }

    void Place(const Cell& cell) {
        const Vec2 at = cell.position;
        switch (cell.symbol) {
            case '#':
                // The same index that IsWall computes: row by row from the bottom.
                level.walls[static_cast<int>(at.y) * level.width + static_cast<int>(at.x)] = true;
                return;
            case '=': level.ice.push_back(at); return;
            case 'F': level.fireTiles.push_back(at); return;
            case '~': level.fireSpots.push_back(at); return;
            case '*': level.stars.push_back(at); return;
            case '.':
            case '1':
            case '2':
            // Starts leave nothing here; FindStart looks for them once the whole maze has been
            // read.
            case kBothStarts: return;
            default: break;
        }
        if (const auto direction = EnumAt<Direction>(kChangerSymbols, cell.symbol)) {
            level.changers.push_back({at, *direction});
        } else if (const auto enemy = EnumAt<EnemyKind>(kEnemySymbols, cell.symbol)) {
            level.enemies.push_back({at, *enemy});
        } else if (const auto pickup = EnumAt<PickupKind>(kPickupSymbols, cell.symbol)) {
            level.pickups.push_back({at, *pickup});
        } else {
            RefuseSymbol(cell);
        }
    }

    // Adds the block on top of what Place has already stored, so "F+" yields both a fire tile and
    // a block.
    void Freeze(const Cell& cell) {
        if (kNeverUnderIce.find(cell.symbol) != std::string_view::npos) {
            Refuse(cell.line, "'{}' cannot lie under ice", cell.symbol);
        }
        level.ice.push_back(cell.position);
    }

    Vec2 FindStart(const LevelDrawing& maze, char symbol, int mazeLine) const {
        std::optional<Vec2> start;
        for (const Cell& cell : maze.cells) {
            // The shared symbol counts for either player, so '&' alone gives both the same start,
            // while '&' together with '1' gives player 1 two.
            if (cell.symbol != symbol && cell.symbol != kBothStarts) continue;
            if (start) Refuse(cell.line, "player {} has two starts", symbol);
            start = cell.position;
        }
        if (!start) Refuse(mazeLine, "the start of player {} is missing", symbol);
        return *start;
    }

    // Follows an ice row from this changer. One that turns more often than there are changers never ends.
    bool LeadsIntoLoop(LevelData::Changer row) const {
        // Only turns are counted; a straight run needs no limit, because it must end at a wall.
        // With two changers that face each other the count reaches 3, more than there are
        // changers, so one was met twice and the row repeats itself.
        for (std::size_t turns = 0; turns <= level.changers.size();) {
            row.position += Step(row.direction);
            if (level.IsWall(row.position)) return false;
            const auto next = std::ranges::find(level.changers, row.position, &LevelData::Changer::position);
            if (next == level.changers.end()) continue;
            row = *next;
            ++turns;
        }
        return true;
    }

    // The first and the last column or row of an area, counted from 1 as the drawing reads.
    std::pair<int, int> ReadSpan(const toml::table& area, std::string_view key, int size) const {
        const toml::node& node = Toml::Need(area, key);
        const toml::array* ends = node.as_array();
        const bool isPair = ends && ends->size() == 2 && ends->is_homogeneous(toml::node_type::integer);
        // Anything but a pair of integers becomes 0, which fails the range check below, so one
        // message covers both mistakes.
        const int first = isPair ? ends->front().value_or(0) : 0;
        const int last = isPair ? ends->back().value_or(0) : 0;
        if (first < 1 || last < first || last > size) {
            Refuse(LineOf(node), "\"{}\" must be [first, last], from 1 to {}", key, size);
        }
        return {first, last};
    }

    CellBounds ReadArea(const toml::table& root, std::string_view key) const {
        const toml::node* node = root.get(key);
        // The default is all that lies within the border: for a width of 10 the integers 2 to 9,
        // which are the centres 1.5 to 8.5.
        if (!node) return {.minX = 2, .maxX = level.width, .minY = 2, .maxY = level.height};
        const toml::table& area = Toml::Table(*node);
        AllowOnly(area, {"columns", "rows"});

        const auto [left, right] = ReadSpan(area, "columns", level.width);
        const auto [top, bottom] = ReadSpan(area, "rows", level.height);
        // Columns keep their number, but rows are counted from the top and must be flipped. With a
        // height of 8, rows 2 to 3 give minY 6 and maxY 8, hence the centres 5.5 and 6.5.
        const CellBounds bounds{.minX = left,
                                .maxX = right + 1,
                                .minY = level.height + 1 - bottom,
                                .maxY = level.height + 2 - top};
        // The ice includes blocks laid over other things with '+', so such cells do not count as
        // free.
        const auto isFree = [&](Vec2 cell) {
            return !level.IsWall(cell) && std::ranges::count(level.ice, cell) == 0;
        };
        if (std::ranges::none_of(bounds.Cells(), isFree))
            Refuse(LineOf(*node), "\"{}\" has no free cell", key);
        return bounds;
    }

    void ReadWave(const toml::table& table) {
        if (level.waves.size() == kMaxWaves) Refuse(LineOf(table), "more than {} waves", kMaxWaves);
        AllowOnly(table, {"fruit", "grid"});
        LevelData::Wave wave{.fruit = ReadName<FruitKind>(table, "fruit", kFruitNames)};

        const toml::node& node = Toml::Need(table, "grid");
        const LevelDrawing grid = ReadDrawing(node);
        // With equal sizes, a position in the wave means the same cell as in the maze, which the
        // comparison of walls below relies on.
        if (grid.width != level.width || grid.height != level.height) {
            Refuse(LineOf(node), "the wave is {} by {} cells, but the maze {} by {}", grid.width, grid.height,
                   level.width, level.height);
        }
        for (const Cell& cell : grid.cells) {
            if (cell.symbol != '#' && cell.symbol != '.' && cell.symbol != 'o') RefuseSymbol(cell);
            if (cell.underIce) Refuse(cell.line, "ice is placed in the maze, not in a wave");
            // Works both ways: a wall missing from the wave is refused just like an extra one.
            if ((cell.symbol == '#') != level.IsWall(cell.position)) {
                Refuse(cell.line, "the walls differ from the maze's in column {}",
                       std::ceil(cell.position.x));
            }
            if (cell.symbol == 'o') wave.positions.push_back(cell.position);
        }
        if (wave.positions.empty()) Refuse(LineOf(node), "the wave is empty");
        level.waves.push_back(std::move(wave));
    }

    // A view, not a copy: the name must outlive the reader. ParseLevel uses the reader as a
    // temporary, so its argument does.
    std::string_view file;
    LevelData level;
};

}  // namespace

LevelData ParseLevel(std::string_view text, const std::string& file) {
    // Checked before parsing, so an oversized text costs no work. The error concerns no single
    // line and gives 0.
    if (text.size() > kMaxFileSize)
        throw AssetError(file, 0, fmt::format("longer than {} bytes", kMaxFileSize));
    return LevelReader(file).Read(Toml::Parse(text, file));
}

LevelData LoadLevel(const Assets& assets, std::string_view sceneName) {
    // The path also serves as the file name in errors: "level_7" gives "levels/level_7.toml".
    const std::string path = fmt::format("levels/{}.toml", sceneName);
    return ParseLevel(assets.Read(path), path);
}

}  // namespace frostrow
