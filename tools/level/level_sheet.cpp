/*
 * Turns levels into one draw list of captioned panels, laid out row by row. Each Add takes the
 * next panel, fits the maze into it with a transform from cells to pixels, and appends ground,
 * board rows, placed things and caption in painting order. The list refers to texts that the sheet
 * itself keeps. Size follows from the panels added so far, so it has to be read after the last
 * Add.
 */
#include "level/level_sheet.h"

#include <span>

#include <fmt/format.h>

#include "scenes/level/board_layout.h"

namespace frostrow {
namespace {

constexpr float kGap = 8;
constexpr float kCaptionHeight = 28;
constexpr float kCaptionSize = 17;
// The land that shows around a maze, in cells.
constexpr Vec2 kMargin{1, 1.5f};
// A block is taller than its cell.
constexpr Vec2 kIceSize{1, 1.25f};
// Half of the extra height, so the block's foot stays on the cell's lower edge: 0.125 - 1.25 / 2 =
// -0.5.
constexpr Vec2 kIceRise{0, 0.125f};
constexpr Vec2 kEnemySize{1.25f, 1.25f};

// A picture in the maze, measured in cells.
struct Sticker {
    std::string picture;
    Vec2 centre;
    Vec2 size{1, 1};
    float degrees = 0;
};

float DegreesOf(Direction direction) {
    // Picked by the enum's value, so the order has to follow Direction's.
    constexpr std::array<float, 4> kDegrees{180, 0, 90, 270};
    return kDegrees[static_cast<std::size_t>(direction)];
}

void AddPickup(std::vector<Sticker>& stickers, const LevelData::Pickup& pickup) {
    // Also picked by the enum's value. Shield and speed pictures occur twice; the badge below
    // marks the rewarded kinds.
    constexpr std::array kPictures{"pickup/key", "pickup/shield_item", "pickup/speed_item",
                                   "pickup/shield_item", "pickup/speed_item"};
    stickers.push_back({kPictures[static_cast<std::size_t>(pickup.kind)], pickup.position});
    if (pickup.kind == PickupKind::RewardedShield || pickup.kind == PickupKind::RewardedSpeed) {
        stickers.push_back({"pickup/video_badge", pickup.position + Vec2{0.25f, 0.25f}, {0.5f, 0.5f}});
    }
}

// All that is placed in the maze; within a cell, from back to front.
std::vector<Sticker> StickersOf(const LevelData& level, const LevelData::Wave& wave) {
    std::vector<Sticker> stickers;
    const auto addAll = [&stickers](const std::string& picture, std::span<const Vec2> cells) {
        for (const Vec2 cell : cells) stickers.push_back({picture, cell});
    };
    for (const auto& [cell, direction] : level.changers) {
        stickers.push_back({.picture = "tile/changer", .centre = cell, .degrees = DegreesOf(direction)});
    }
    addAll("tile/entry", level.starts);
    addAll("pickup/fire_spot", level.fireSpots);
    addAll("enemy/fire", level.fireTiles);
    addAll("pickup/star", level.stars);
    for (const LevelData::Pickup& pickup : level.pickups) AddPickup(stickers, pickup);
    addAll(fmt::format("fruit/{}", NameOf(wave.fruit)), wave.positions);
    for (const auto& [cell, kind] : level.enemies) {
        stickers.push_back({fmt::format("enemy/{}", NameOf(kind)), cell, kEnemySize});
    }
    // Last, so that a block is painted over whatever shares its cell.
    for (const Vec2 cell : level.ice) stickers.push_back({"ice/block", cell + kIceRise, kIceSize});
    return stickers;
}

}  // namespace

// `columns` must be above zero, because Add and Size divide by it.
LevelSheet::LevelSheet(Vec2 panelSize, int columns)
    : panelSize(panelSize), columns(columns), drawing{Color::Hex(0x1d2742)} {}

void LevelSheet::Add(const LevelData& level, const LevelData::Wave& wave, std::string caption) {
    const int panelRow = panels / columns;
    const Vec2 corner =
        Vec2{kGap, kGap} + Pitch() * Vec2{static_cast<float>(panels % columns), static_cast<float>(panelRow)};
    const Rect panel{corner, corner + panelSize};
    ++panels;

    const Vec2 shown = level.Bounds().Size() + kMargin;
    // The tighter side decides, rounded down to whole pixels: 20 by 15 cells in a panel of 480 by
    // 350 give min(24, 23.3), so 23.
    const float cell = std::floor(std::min(panelSize.x / shown.x, panelSize.y / shown.y));
    // Works from right to left: the maze's centre moves to the origin, is scaled, and lands on the
    // panel's centre. The negative scale turns y over, since rows count upwards and pixels
    // downwards.
    const Affine toScreen =
        Affine::From(panel.Centre(), 0, {cell, -cell}) * Affine::From(-level.Bounds().Centre());
    const auto put = [&](const Affine& place, PictureDraw picture) {
        drawing.items.push_back({.toScreen = toScreen * place, .clip = panel, .content = picture});
    };
    const auto putBoard = [&](const std::vector<BoardPiece>& pieces) {
        for (const BoardPiece& piece : pieces) {
            put(Affine::From(piece.centre, 0, {BoardPiece::kPixel, BoardPiece::kPixel}),
                {.picture = Keep(piece.picture), .fit = Fit::Natural});
        }
    };

    const BoardLayout board(level);
    const std::vector<Sticker> stickers = StickersOf(level, wave);
    putBoard(board.ground);
    // From the top row down, so that what stands in a lower row overlaps the row behind it. A
    // centre at y 3.5 belongs to row 3, and ice lifted to 3.625 still does.
    for (int row = level.height - 1; row >= 0; --row) {
        putBoard(board.rows[row]);
        for (const auto& [picture, centre, size, degrees] : stickers) {
            if (static_cast<int>(centre.y) == row) put(Affine::From(centre, degrees), {Keep(picture), size});
        }
    }

    // Has no clip, since it lies in the strip below the panel.
    drawing.items.push_back(
        {.toScreen = Affine::From({panel.Centre().x, panel.max.y + kCaptionHeight / 2}, 0, {1, -1}),
         .content = TextDraw{Keep(std::move(caption)), {panelSize.x, kCaptionHeight}, kCaptionSize}});
}

// Rows round up, and a first row that is not full narrows the sheet. Three panels of 480 by 350 in
// five columns take 8 + 3 * 488 = 1472 by 8 + 386 = 394 pixels.
Vec2 LevelSheet::Size() const {
    const int rows = (panels + columns - 1) / columns;
    return Vec2{kGap, kGap} +
           Pitch() * Vec2{static_cast<float>(std::min(panels, columns)), static_cast<float>(rows)};
}

Vec2 LevelSheet::Pitch() const { return panelSize + Vec2{kGap, kGap + kCaptionHeight}; }

}  // namespace frostrow
