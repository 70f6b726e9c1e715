/*
 * Splits the text of a grid into cells, one line at a time, and refuses rows of unequal length.
 * Symbols keep their raw form, and each cell remembers its line so that later checks can name it.
 */
#include "play/rules/level_drawing.h"

#include <fmt/format.h>

#include "engine/ports/assets.h"
#include "play/rules/level_data.h"

namespace frostrow {
namespace {

constexpr std::string_view kBlanks = " \t\r";
constexpr char kUnderIce = '+';

std::vector<LevelDrawing::Cell> ParseRow(std::string_view text, std::string_view file, int line) {
    std::vector<LevelDrawing::Cell> row;
    for (const char symbol : text) {
        if (kBlanks.find(symbol) != std::string_view::npos) continue;
        // A '+' marks the cell before it, even across blanks. With no such cell, or one already
        // marked, it becomes a cell of its own: "F++" gives a marked F and a '+'.
        if (symbol == kUnderIce && !row.empty() && !row.back().underIce) {
            row.back().underIce = true;
        } else if (row.size() < LevelDrawing::kMaxSide) {
            row.push_back({.symbol = symbol, .underIce = false, .line = line});
        } else {
            throw AssetError(file, line, fmt::format("more than {} columns", LevelDrawing::kMaxSide));
        }
    }
    return row;
}

}  // namespace

LevelDrawing LevelDrawing::Parse(std::string_view text, std::string_view file, int firstLine) {
    LevelDrawing drawing;
    for (int line = firstLine; !text.empty(); ++line) {
        const std::string_view rowText = text.substr(0, text.find('\n'));
        // The last line may lack a line break, so the length is capped at what is left.
        text.remove_prefix(std::min(rowText.size() + 1, text.size()));
        const std::vector<Cell> row = ParseRow(rowText, file, line);
        if (row.empty()) continue;

        const int width = static_cast<int>(row.size());
        if (drawing.height > 0 && width != drawing.width) {
            throw AssetError(file, line,
                             fmt::format("ragged row: {} cells, but the first has {}", width, drawing.width));
        }
        if (++drawing.height > kMaxSide)
            throw AssetError(file, line, fmt::format("more than {} rows", kMaxSide));
        drawing.width = width;
        drawing.cells.insert(drawing.cells.end(), row.begin(), row.end());
    }
    if (drawing.cells.empty()) throw AssetError(file, firstLine, "the grid is empty");

    for (int index = 0; Cell & cell : drawing.cells) {
        // Rows read downwards but y points up, so this waits until the height is known. In a grid
        // 3 wide and 2 high, index 0 lies at (0.5, 1.5) and index 5 at (2.5, 0.5).
        cell.position = CellCentre(index % drawing.width, drawing.height - 1 - index / drawing.width);
        ++index;
    }
    return drawing;
}

int LevelDrawing::LineOf(Vec2 position) const {
    return cells[(height - 1 - static_cast<int>(position.y)) * width].line;
}

}  // namespace frostrow
