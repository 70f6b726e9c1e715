#pragma once

#include <filesystem>
#include <vector>

#include "platform/draw/painter.h"
#include "platform/input_translator.h"

namespace frostrow {

// The game's window: its input and its picture.
class Window final {
public:
    // Throws when there is no display. The pictures of `first` are made while the window opens, which
    // mostly waits for the display.
    Window(PictureLibrary& pictures, const std::filesystem::path& font, const DrawList& first);

    // All that the player did since the last call.
    std::vector<InputEvent> TakeInput();
    // Also true once the process was asked to end.
    bool IsClosed() const { return closed; }
    bool IsMinimised() const;
    PixelSize Size() const;

    // Waits for the display where the driver can.
    void Show(const DrawList& list);

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    };

    std::vector<SpriteJob> firstPictures;
    Video video;
    Handle<SDL_Window, SDL_DestroyWindow> window;
    SdlRenderer renderer;
    Painter painter;
    InputTranslator translator;
    bool closed = false;
};

}  // namespace frostrow
