#include "platform/window.h"

namespace frostrow {

namespace {

constexpr PixelSize kLargestFirstSize{1280, 720};
constexpr PixelSize kSmallestSize{640, 360};
// The shape that the pages are laid out in. Its multiples are the sizes that have it exactly.
constexpr PixelSize kShape{16, 9};
constexpr PixelSize kIconSize{128, 128};

// What the window manager puts around the window, in points.
struct Frame {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
};

// Where windows may go: the display less the desktop's panels, in points.
SDL_Rect UsableArea() {
    SDL_Rect area{0, 0, kLargestFirstSize.width, kLargestFirstSize.height};
    if (SDL_GetDisplayUsableBounds(0, &area) != 0) SDL_GetDisplayBounds(0, &area);
    return area;
}

// The largest size of the game's shape whose window fits in `area` with its frame, from 640 x 360 to
// 1280 x 720.
PixelSize SizeWithin(const SDL_Rect& area, const Frame& frame) {
    const int steps = std::clamp(std::min((area.w - frame.left - frame.right) / kShape.width,
                                          (area.h - frame.top - frame.bottom) / kShape.height),
                                 kSmallestSize.width / kShape.width, kLargestFirstSize.width / kShape.width);
    return {steps * kShape.width, steps * kShape.height};
}

// Where the window lies with its frame in the middle of `area`, or at its top left where it is too large.
SDL_Point PlaceWithin(const SDL_Rect& area, const Frame& frame, PixelSize size) {
    const auto middle = [](int start, int room, int before, int length) {
        return start + before + std::max(0, (room - length) / 2);
    };
    return {middle(area.x, area.w, frame.left, frame.left + size.width + frame.right),
            middle(area.y, area.h, frame.top, frame.top + size.height + frame.bottom)};
}

bool HasGraphicsCard() {
    std::error_code ignored;
    return std::ranges::any_of(
        std::array{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"},
        [&ignored](const char* device) { return std::filesystem::exists(device, ignored); });
}

SDL_Window* OpenWindow(PictureLibrary& pictures) {
    const SDL_Rect area = UsableArea();
    const PixelSize size = SizeWithin(area, {});
    const SDL_Point place = PlaceWithin(area, {}, size);
    SDL_Window* window = SDL_CreateWindow("Frostrow", place.x, place.y, size.width, size.height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) ThrowSdlError("cannot open a window");
    SDL_SetWindowMinimumSize(window, kSmallestSize.width, kSmallestSize.height);
    if (const Artwork* icon = pictures.Find("ui/app_icon")) {
        SDL_SetWindowIcon(window, icon->Rasterise(icon->Size(), kIconSize).get());
    }
    return window;
}

SdlRenderer RendererFor(SDL_Window& window) {
    SdlRenderer renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC));
    if (!renderer) renderer.reset(SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE));
    if (!renderer) ThrowSdlError("cannot draw in the window");
    return renderer;
}

}  // namespace

Window::Video::Video() {
    // Left to itself, SDL falls back on a driver that shows nothing.
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER")) {
        throw std::runtime_error("there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowSdlError("cannot reach the display");

    // Without a card OpenGL is emulated, which is slower and far larger than SDL's software renderer.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11" && !HasGraphicsCard()) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
}

// The display tells its size only once it is reached, which is most of what opening the window waits for, so
// the first pictures are made for 1280 x 720 meanwhile. On a smaller screen they are made again at its size.
Window::Window(PictureLibrary& pictures, const std::filesystem::path& font, const DrawList& first)
    : firstPictures(Painter::Prepare(pictures, first, kLargestFirstSize)),
      window(OpenWindow(pictures)),
      renderer(RendererFor(*window)),
      painter(*renderer, pictures, font) {
    painter.Adopt(std::move(firstPictures));
}

std::vector<InputEvent> Window::TakeInput() {
    if (!framed) FitInItsFrame();
    PixelSize points;
    SDL_GetWindowSize(window.get(), &points.width, &points.height);
    const PixelSize pixels = Size();

    std::vector<InputEvent> input;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) closed = true;
        if (event.type == SDL_RENDER_DEVICE_RESET) painter.ForgetSprites();
        if (event.type == SDL_KEYDOWN && event.key.keysym.scancode == SDL_SCANCODE_F11 && !event.key.repeat)
            SwitchFullScreen();
        if (auto translated = translator.Translate(event, points, pixels))
            input.push_back(std::move(*translated));
    }
    return input;
}

// The window manager tells the size of the frame only once the window shows, so the window opened as if it
// had none. It is fitted again the first time that the size is known, which is before the player can have
// taken the frame to change it.
void Window::FitInItsFrame() {
    Frame frame;
    if (SDL_GetWindowBordersSize(window.get(), &frame.top, &frame.left, &frame.bottom, &frame.right) != 0) {
        framed = true;
        return;
    }
    if (frame.top == 0 && frame.left == 0 && frame.bottom == 0 && frame.right == 0) return;
    framed = true;
    if (SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED)) return;
    const SDL_Rect area = UsableArea();
    const PixelSize fitted = SizeWithin(area, frame);
    const SDL_Point place = PlaceWithin(area, frame, fitted);
    SDL_SetWindowSize(window.get(), fitted.width, fitted.height);
    SDL_SetWindowPosition(window.get(), place.x, place.y);
}

// The window manager gives the window back its size and place when it leaves the full screen.
void Window::SwitchFullScreen() {
    const bool full = SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(window.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool Window::IsMinimised() const {
    return SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

PixelSize Window::Size() const {
    PixelSize size;
    SDL_GetWindowSizeInPixels(window.get(), &size.width, &size.height);
    return size;
}

void Window::Show(const DrawList& list) {
    painter.Paint(list, Painter::Mode::Moving);
    SDL_RenderPresent(renderer.get());
}

}  // namespace frostrow
