#pragma once

#include <deque>
#include <string>

#include "engine/render/draw_list.h"
#include "play/rules/level_data.h"

namespace frostrow {

// Levels side by side in captioned panels, drawn with the game's board and pictures.
class LevelSheet final {
public:
    // `panelSize` is in pixels, without the caption.
    LevelSheet(Vec2 panelSize, int columns);

    // Fills the next panel with the level as it begins, but with the fruit of that wave.
    void Add(const LevelData& level, const LevelData::Wave& wave, std::string caption);

    // In pixels.
    Vec2 Size() const;
    // Valid while the sheet lives.
    const DrawList& Drawing() const { return drawing; }

private:
    Vec2 Pitch() const;
    // The list only points to its texts.
    std::string_view Keep(std::string text) { return texts.emplace_back(std::move(text)); }

    Vec2 panelSize;
    int columns;
    int panels = 0;
    DrawList drawing;
    std::deque<std::string> texts;
};

}  // namespace frostrow
