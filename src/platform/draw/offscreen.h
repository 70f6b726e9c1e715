#pragma once

#include <filesystem>

#include "platform/draw/painter.h"

namespace frostrow {

// A screen in memory, painted by SDL's software renderer. It needs no display.
class Offscreen final {
public:
    Offscreen(PixelSize size, PictureLibrary& pictures, const std::filesystem::path& font);

    void Adopt(std::vector<SpriteJob> jobs) { painter.Adopt(std::move(jobs)); }
    void Paint(const DrawList& list, Painter::Mode mode = Painter::Mode::Still) { painter.Paint(list, mode); }
    // As 0xrrggbb.
    std::uint32_t PixelAt(int x, int y) const { return RowOf(*surface, y)[x] & 0xffffff; }
    // Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    const SpriteCache& Sprites() const { return painter.Sprites(); }

private:
    Surface surface;
    SdlRenderer renderer;
    Painter painter;
};

}  // namespace frostrow
