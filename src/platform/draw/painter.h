#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/render/draw_list.h"
#include "platform/draw/picture_library.h"
#include "platform/draw/sprite_cache.h"
#include "platform/draw/typeface.h"

namespace frostrow {

// Paints draw lists with an SDL renderer, which must outlive it, as must the pictures.
class Painter final {
public:
    enum class Mode {
        Moving,  // one frame of many: what is changing its size may be a little soft
        Still,   // all is drawn at its exact size, however long that takes
    };

    Painter(SDL_Renderer& renderer, PictureLibrary& pictures, const std::filesystem::path& font);

    // Starts making, on other threads, the pictures of a list that is to be painted on a screen of that
    // size. Texts are left to Paint.
    static std::vector<SpriteJob> Prepare(PictureLibrary& pictures, const DrawList& list, PixelSize screen);
    // Paints with what those jobs make, where the sizes still suit.
    void Adopt(std::vector<SpriteJob> jobs);

    void Paint(const DrawList& list, Mode mode);
    // Which items Paint leaves out, since they lie wholly behind opaque pictures nearer the viewer. What
    // has not been painted yet hides nothing.
    std::vector<bool> Hidden(const DrawList& list);
    // For when the renderer has lost its textures.
    void ForgetSprites() { sprites.Clear(); }
    const SpriteCache& Sprites() const { return sprites; }

private:
    void Draw(const DrawItem& item, const PictureDraw& picture);
    void Draw(const DrawItem& item, const TextDraw& text);
    void Draw(const DrawItem& item, const MeshDraw& mesh);
    void Foresee(const DrawItem& item);
    void SetClip(const std::optional<Rect>& rect);
    const Sprite* PlainSprite(Color color);
    const TextLayout& LayoutOf(const TextDraw& text, const std::string& key);

    // A text as it was last drawn in its place.
    struct ShownText {
        std::string key;
        TextLayout layout;
    };

    SDL_Renderer& renderer;
    PictureLibrary& pictures;
    Typeface typeface;
    SpriteCache sprites;
    std::map<std::string, TextLayout> layouts;
    // By the text's place, box and size: what stands in while a text that replaces it there is made.
    std::map<std::string, ShownText> shownTexts;
    bool still = false;
    PixelSize screen;
    std::optional<Rect> clip;
    // What the screen and the clip leave.
    Rect visible;
};

}  // namespace frostrow
