/*
 * Completes a short drawing to the full text of a level: it adds the walls and the fruit that are
 * missing, then cuts one grid per wave out of the maze and clears that wave's symbol from it.
 */
#include "support/drawn_level.h"

#include <algorithm>

#include <fmt/format.h>

#include "play/rules/level_drawing.h"

namespace frostrow {
namespace {

constexpr std::string_view kWaveSymbols = "opq";

std::string WaveGrid(std::string grid, char fruit) {
    // Walls, spaces and line breaks stay, the wave's own symbol becomes o and the rest dots: for
    // p, #1po# turns into #.o.#.
    std::erase(grid, '+');
    for (char& symbol : grid) {
        if (symbol != '#' && symbol > ' ') symbol = symbol == fruit ? 'o' : '.';
    }
    return grid;
}

}  // namespace

std::string DrawnLevel(std::string_view drawing, const std::vector<FruitKind>& fruits,
                       std::string_view settings) {
    std::string maze(drawing);
    const auto holds = [&](char symbol) { return maze.find(symbol) != std::string::npos; };
    if (!holds('\n')) {
        const int width = LevelDrawing::Parse(maze, "drawing", 1).width;
        // A single row of width 5 gets ##### above and below.
        maze = fmt::format("{0:#<{1}}\n{2}\n{0:#<{1}}", "#", width, maze);
    }
    if (!holds('2')) std::ranges::replace(maze, '1', '&');
    if (!holds('o')) {
        const int width = LevelDrawing::Parse(maze, "drawing", 1).width;
        // At width 5 this puts ##### and #o### on top, so the first wave has a fruit.
        maze = fmt::format("{0:#<{2}}\n{1:#<{2}}\n{3}", "#", "#o", width, maze);
    }

    std::string waves;
    // Stops at the first symbol not found, so a q without a p makes no wave.
    for (std::size_t wave = 0; wave < kWaveSymbols.size() && holds(kWaveSymbols[wave]); ++wave) {
        const FruitKind fruit = wave < fruits.size() ? fruits[wave] : FruitKind::Banana;
        waves += fmt::format("[[wave]]\nfruit = '{}'\ngrid = '''{}'''\n", NameOf(fruit),
                             WaveGrid(maze, kWaveSymbols[wave]));
        std::ranges::replace(maze, kWaveSymbols[wave], '.');
    }
    return fmt::format("theme = 'meadow'\ntime = 60\n{}\nmaze = '''{}'''\n{}", settings, maze, waves);
}

}  // namespace frostrow
