#pragma once

#include <filesystem>
#include <mutex>

#include <SDL_ttf.h>

#include "platform/draw/text_layout.h"
#include "platform/sdl.h"

namespace frostrow {

// The game's one font, at any size.
class Typeface final {
public:
    // Throws when the file cannot be used.
    explicit Typeface(const std::filesystem::path& file);

    // On one thread only.
    TextLayout Lay(const TextDraw& text) const;
    // The layout's bounds in exactly that many pixels. On any thread, while Lay goes on: one at a time.
    Surface Rasterise(const TextLayout& layout, Color color, Color outline, PixelSize pixels);

private:
    using Font = Handle<TTF_Font, TTF_CloseFont>;

    struct Library {
        Library();
        Library(const Library&) = delete;
        ~Library() { TTF_Quit(); }
    };

    // How far the ink of a text reaches to the left of its start and above its baseline.
    SDL_Point Overhang(const std::string& text) const;

    Library library;
    // Changing a font's size or outline empties its glyph cache, so each use has its own.
    Font measuring;
    Font filling;
    Font outlining;
    std::mutex rasterising;
};

}  // namespace frostrow
