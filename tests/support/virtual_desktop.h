#pragma once

#include <array>
#include <optional>
#include <string>

#include <SDL_rect.h>
#include <sys/types.h>

#include "platform/sdl.h"
#include "support/temp_folder.h"

namespace frostrow {

// A virtual X display of the test's own, with a window manager that frames windows, keeps a panel along the
// bottom of the screen and puts a window in full screen, as a desktop does. While it lasts DISPLAY names it,
// and there is no WAYLAND_DISPLAY that a window would go to first.
class VirtualDesktop final {
public:
    static constexpr int kPanelHeight = 32;
    // What the window manager puts around a window: a title bar, and a border on every side.
    static constexpr int kTitleHeight = 24;
    static constexpr int kBorder = 4;

    // The first of the programs that it needs that is not installed, if any is not.
    static std::optional<std::string> MissingProgram();

    // Throws when the desktop does not come up.
    explicit VirtualDesktop(PixelSize screen);
    VirtualDesktop(const VirtualDesktop&) = delete;
    ~VirtualDesktop();

    // Where windows may go: the screen above the panel.
    SDL_Rect UsableArea() const { return {0, 0, screen.width, screen.height - kPanelHeight}; }
    // The inside of the window of that title, as the display has it, once it shows.
    static std::optional<SDL_Rect> WindowArea(const std::string& title);
    // The window with its frame, once the window manager has framed it.
    static std::optional<SDL_Rect> FramedArea(const std::string& title);

private:
    void RestoreDisplays() const;

    PixelSize screen;
    TempFolder folder;
    // DISPLAY and WAYLAND_DISPLAY as they were.
    std::array<std::optional<std::string>, 2> formerDisplays;
    pid_t server = -1;
    pid_t manager = -1;
};

}  // namespace frostrow
