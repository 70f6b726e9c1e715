#include "scenes/level/board_layout.h"

#include <fmt/format.h>

#include "engine/base/random.h"

namespace frostrow {

namespace {

constexpr float kPixel = BoardPiece::kPixel;

// From a cell's centre to the centres of the pictures that belong to it.
constexpr Vec2 kWallOffset{0, 16 * kPixel};
constexpr Vec2 kTopperOffset{0, 32 * kPixel};
constexpr Vec2 kSouthShadowOffset{0, -72 * kPixel};
constexpr Vec2 kEastShadowOffset{71 * kPixel, 0};

// How many pictures of each kind a theme has.
constexpr int kProps = 2;
constexpr int kToppers = 2;
constexpr int kLitters = 3;
// The numbers of a theme's scenery pictures, each as often as it should turn up.
constexpr std::array kSceneryMix{1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 4, 4, 5};

constexpr float kTopperChance = 0.13f;
constexpr float kLitterChance = 0.16f;
constexpr float kSceneryChance = 0.8f;
constexpr float kLitterJitter = 0.2f;
constexpr float kSceneryJitter = 0.3f;

// The land reaches this far beyond the maze, which fills the widest and the tallest screen.
constexpr int kLandColumns = 20;
constexpr int kLandRows = 10;
constexpr int kGroundTileCells = 5;

constexpr Vec2 kScenerySpacing{2.5f, 1.9f};
// From the foot of a piece of scenery: its picture's centre, and the room that it needs clear of the maze.
constexpr Vec2 kSceneryOffset{0, 136 * kPixel};
constexpr Rect kSceneryRoom{{-0.95f, -0.1f}, {0.95f, 1.7f}};

struct Cell {
    int column = 0;
    int row = 0;

    Cell operator+(Cell step) const { return {column + step.column, row + step.row}; }
    Vec2 Centre() const { return CellCentre(column, row); }
};

constexpr Cell kNorth{0, 1};
constexpr Cell kEast{1, 0};
constexpr Cell kSouth{0, -1};
constexpr Cell kWest{-1, 0};
// An edge picture is named by the letters of its open sides.
constexpr std::array<std::pair<char, Cell>, 4> kSides{
    {{'n', kNorth}, {'e', kEast}, {'s', kSouth}, {'w', kWest}}};

// What each cell shows. Solid rock that reaches the border and touches no floor is shown as open land,
// so that a maze has the outline in which it was drawn and not that of its grid.
class Terrain final {
public:
    enum Kind { Land, Floor, Wall };

    explicit Terrain(const LevelData& level);

    Kind At(Cell cell) const { return Holds(cell) ? kinds[IndexOf(cell)] : Land; }
    bool IsAllLand(Rect area) const;
    bool Borders(Cell cell, Kind kind) const;
    std::string OpenSides(Cell cell) const;

    // In reading order.
    std::vector<Cell> cells;

private:
    bool Holds(Cell cell) const { return level.Bounds().Contains(cell.Centre()); }
    std::size_t IndexOf(Cell cell) const {
        return static_cast<std::size_t>(cell.row * level.width + cell.column);
    }
    bool IsBuried(Cell cell) const;

    const LevelData& level;
    std::vector<Kind> kinds;
};

Terrain::Terrain(const LevelData& level) : level(level) {
    for (const bool wall : level.walls) kinds.push_back(wall ? Wall : Floor);
    for (int row = level.height - 1; row >= 0; --row) {
        for (int column = 0; column < level.width; ++column) cells.push_back({column, row});
    }

    std::vector<Cell> pending = cells;
    while (!pending.empty()) {
        const Cell cell = pending.back();
        pending.pop_back();
        if (At(cell) != Wall || !Borders(cell, Land) || !IsBuried(cell)) continue;
        kinds[IndexOf(cell)] = Land;
        for (const auto& [letter, step] : kSides) pending.push_back(cell + step);
    }
}

bool Terrain::IsAllLand(Rect area) const {
    const auto cellOf = [](float coordinate) { return static_cast<int>(std::floor(coordinate)); };
    for (int row = cellOf(area.min.y); row <= cellOf(area.max.y); ++row) {
        for (int column = cellOf(area.min.x); column <= cellOf(area.max.x); ++column) {
            if (At({column, row}) != Land) return false;
        }
    }
    return true;
}

bool Terrain::Borders(Cell cell, Kind kind) const {
    return std::ranges::any_of(kSides, [&](const auto& side) { return At(cell + side.second) == kind; });
}

std::string Terrain::OpenSides(Cell cell) const {
    std::string letters;
    for (const auto& [letter, step] : kSides) {
        if (At(cell + step) != Wall) letters += letter;
    }
    return letters;
}

bool Terrain::IsBuried(Cell cell) const {
    for (int up = -1; up <= 1; ++up) {
        for (int across = -1; across <= 1; ++across) {
            if (At(cell + Cell{across, up}) == Floor) return false;
        }
    }
    return true;
}

// Draws from a generator of its own: looks must not change the course of a game.
class Decorator final {
public:
    Decorator(const LevelData& level, BoardLayout& layout);

    void LayLand();
    void PlantScenery();
    void LayFloor();
    void RaiseWalls();

private:
    void RaiseWall(Cell cell);

    std::string Shared(std::string_view name) const { return fmt::format("theme/{}@{}", name, theme); }
    std::string Own(std::string_view kind, int number) const;
    std::string AnyOwn(std::string_view kind, int count) { return Own(kind, random.Range(1, count + 1)); }
    bool Chance(float share) { return random.Range(0.0f, 1.0f) < share; }
    Vec2 Jitter(float reach) { return {random.Range(-reach, reach), random.Range(-reach, reach)}; }

    const LevelData& level;
    BoardLayout& layout;
    std::string_view theme;
    Terrain terrain;
    Random random;
};

std::uint64_t SeedOf(const LevelData& level) {
    constexpr std::uint64_t kMixer = 31;
    std::uint64_t seed = 0;
    for (const bool wall : level.walls) seed = seed * kMixer + wall;
    return seed;
}

Decorator::Decorator(const LevelData& level, BoardLayout& layout)
    : level(level), layout(layout), theme(NameOf(level.theme)), terrain(level), random(SeedOf(level)) {}

void Decorator::LayLand() {
    constexpr Vec2 kToTileCentre = Vec2{kGroundTileCells - 1, kGroundTileCells - 1} / 2;
    for (int row = -kLandRows; row < level.height + kLandRows; row += kGroundTileCells) {
        for (int column = -kLandColumns; column < level.width + kLandColumns; column += kGroundTileCells)
            layout.ground.push_back({Shared("ground"), CellCentre(column, row) + kToTileCentre});
    }
}

void Decorator::PlantScenery() {
    const Vec2 reach = level.Bounds().Size() / 2 + Vec2{kLandColumns, kLandRows};
    const int lines = static_cast<int>(reach.y / kScenerySpacing.y);
    const int places = static_cast<int>(reach.x / kScenerySpacing.x);
    for (int line = lines; line >= -lines; --line) {
        const float stagger = line % 2 == 0 ? 0.0f : 0.5f;
        for (int place = -places; place <= places; ++place) {
            const Vec2 spot =
                Vec2{static_cast<float>(place) + stagger, static_cast<float>(line)} * kScenerySpacing;
            const Vec2 foot = level.Bounds().Centre() + spot + Jitter(kSceneryJitter);
            if (Chance(kSceneryChance) &&
                terrain.IsAllLand({foot + kSceneryRoom.min, foot + kSceneryRoom.max}))
                layout.ground.push_back(
                    {Own("scenery", random.Pick(kSceneryMix)), foot + kSceneryOffset, true});
        }
    }
}

void Decorator::LayFloor() {
    for (const Cell cell : terrain.cells) {
        const bool open = terrain.At(cell) == Terrain::Floor;
        // The floor shows around a prop and at the round corners of an inner wall.
        const bool peeps = terrain.Borders(cell, Terrain::Floor) && !terrain.Borders(cell, Terrain::Land);
        if (!open && !peeps) continue;

        const bool dark = (cell.column + cell.row) % 2 == 0;
        layout.ground.push_back({Shared(dark ? "floor_2" : "floor_1"), cell.Centre()});
        if (open && Chance(kLitterChance))
            layout.ground.push_back({AnyOwn("litter", kLitters), cell.Centre() + Jitter(kLitterJitter)});
    }
}

void Decorator::RaiseWalls() {
    layout.rows.resize(static_cast<std::size_t>(level.height));
    for (const Cell cell : terrain.cells) {
        if (terrain.At(cell) == Terrain::Wall) RaiseWall(cell);
    }
}

void Decorator::RaiseWall(Cell cell) {
    std::vector<BoardPiece>& row = layout.rows[static_cast<std::size_t>(cell.row)];
    const Vec2 centre = cell.Centre();
    if (!terrain.Borders(cell, Terrain::Wall)) {
        row.push_back({Shared("plinth"), centre + kWallOffset});
        row.push_back({AnyOwn("prop", kProps), centre + kWallOffset});
        return;
    }

    // An edge overlaps the cells beside it, so all the bodies of a row come before its edges.
    row.insert(row.begin(), {Shared(fmt::format("{}/wall", theme)), centre + kWallOffset});
    const std::string open = terrain.OpenSides(cell);
    row.push_back({Shared("edge/" + (open.empty() ? "none" : open)), centre + kWallOffset});
    if (Chance(kTopperChance)) row.push_back({AnyOwn("topper", kToppers), centre + kTopperOffset});

    if (terrain.At(cell + kSouth) != Terrain::Wall)
        layout.ground.push_back({"theme/shadow_south", centre + kSouthShadowOffset});
    if (terrain.At(cell + kEast) != Terrain::Wall)
        layout.ground.push_back({"theme/shadow_east", centre + kEastShadowOffset});
}

std::string Decorator::Own(std::string_view kind, int number) const {
    return fmt::format("theme/{}/{}_{}", theme, kind, number);
}

}  // namespace

BoardLayout::BoardLayout(const LevelData& level) {
    Decorator decorator(level, *this);
    decorator.LayLand();
    decorator.PlantScenery();
    decorator.LayFloor();
    decorator.RaiseWalls();
}

}  // namespace frostrow
