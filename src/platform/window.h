#pragma once

#include <filesystem>
#include <vector>

#include "platform/draw/painter.h"
#include "platform/input_translator.h"

namespace frostrow {

// The game's window: its input and its picture. F11 puts it in full screen and back, as on a phone the game
// fills the screen.
class Window final {
public:
    // Opens at the largest size of the game's shape that fits, framed, in the display's usable area, and
    // no larger than 1280 x 720. Throws when there is no display. The pictures of `first`, laid out at
    // 1280 x 720, are made while the window opens, which mostly waits for the display.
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

    void FitInItsFrame();
    void SwitchFullScreen();

    std::vector<SpriteJob> firstPictures;
    Video video;
    Handle<SDL_Window, SDL_DestroyWindow> window;
    SdlRenderer renderer;
    Painter painter;
    InputTranslator translator;
    bool closed = false;
    // Whether the window manager has told the size of the window's frame, or cannot.
    bool framed = false;
};

}  // namespace frostrow
